// The panel that shows the record of the overseer the player stands by.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OverseerUI final : public Component {
 public:
  Ref<Text> Name;
  Ref<Text> EstValueAmount;
  Ref<Text> Loyalty;

 private:
  void Frame() override;
};

}  // namespace motti
