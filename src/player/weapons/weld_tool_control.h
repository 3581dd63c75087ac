// The welding torch. While it burns, it mends the tank or airplane in front of the player once a second.
#pragma once

#include "platform/core/core.h"

namespace motti {

class WeldToolControl final : public Singleton<WeldToolControl> {
 public:
  void StartWeldTorch();
  void StopWeldTorch();

  Ref<Object> WeldTool;
  Ref<Object> WeldParticles;
  bool WeldingTorchOn = false;

 private:
  Loop MainTimer();
};

}  // namespace motti
