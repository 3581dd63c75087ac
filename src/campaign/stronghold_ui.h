// The panel with the name and the garrison of the stronghold that the player entered last.
#pragma once

#include "platform/core/core.h"

namespace motti {

class StrongholdUI final : public Component {
 public:
  Ref<Text> StrongholdName;
  Ref<Text> SoldierCount;

 private:
  void Frame() override;
};

}  // namespace motti
