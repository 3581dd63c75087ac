// Switches a land vehicle's motor, brain and physics off while it is far from the player, and on again.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankAI;
class TankControl;
class TankMotor;

class TankCTRL final : public Component {
 public:
  void CheckPlayerNear();
  void EnableTank();
  void DisableTank();

  Ref<TankMotor> RefTankMotor;
  Ref<TankControl> RefTankControl;
  Ref<TankAI> RefTankAI;
  bool TankDisabled = false;
  float DistanceToPlayerSqr = 0;
  float DisableRangeSqr = Squared(500);
  float DisableRangeVisibleSqr = Squared(800);

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void Switch(bool on);
};

}  // namespace motti
