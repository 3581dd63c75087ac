// The panel with the name of the camp that the player is at, and the number of his side's soldiers there.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CampUI final : public Component {
 public:
  Ref<Text> CampName;
  Ref<Text> SoldierCount;

 private:
  void SwitchedOn() override;
  void Frame() override;
};

}  // namespace motti
