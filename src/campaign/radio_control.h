// A radio set. It offers itself to a player within 4 m, and hisses from then on.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RadioControl final : public Component {
 public:
  bool PlayerNear = false;
  float Voltage = 4.5f;
  Ref<Speaker> RadioAudioSource1;

 private:
  void Started() override;
  Loop MainTimer();
  void CheckPlayerNear();
  void AudioUpdate();
};

}  // namespace motti
