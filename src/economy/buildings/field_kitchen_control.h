// A field kitchen heals and warms a wounded player who stands by it, at most once a minute.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FieldKitchenControl final : public Component {
 public:
  bool PlayerNear = false;
  bool HealthCooldown = false;

 private:
  void Started() override;
  Loop MainTimer();
  void CheckPlayerNear();
  void HealthCooldownReset();
};

}  // namespace motti
