// The panel that shows the record of the labourer the player stands by.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SlaveUI final : public Component {
 public:
  Ref<Text> SlaveName;
  Ref<Text> EstValueAmount;
  Ref<Text> Loyalty;
  Ref<Text> Energy;

 private:
  void Frame() override;
};

}  // namespace motti
