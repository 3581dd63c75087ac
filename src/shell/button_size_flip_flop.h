// Makes a button or a picture pulse in size.
#pragma once

#include "platform/core/core.h"

namespace motti {

class ButtonSizeFlipFlop final : public Component {
 public:
  Ref<Button> OrderIcon;
  Ref<Image> ImageRaw;  // pulses in place of the button when set
  bool On = false;
  float Frequency = 2;
  float SizeFactorIncrease = 0.15f;

 private:
  void Frame() override;
};

}  // namespace motti
