// A med kit. It restores the player when he comes close, and then rests for a minute.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MedKitControl final : public Component {
 public:
  bool HealthCooldown = false;

 private:
  void Started() override;

  Loop MainTimer();
  void CheckPlayerNear();
  void HealthCooldownReset() { HealthCooldown = false; }
};

}  // namespace motti
