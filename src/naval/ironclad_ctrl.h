// A warship's slow housekeeping: it switches the ship off far from the player, sends Soviet ships to their naval
// waypoints, and backs a stuck ship off.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladControl;
class IroncladMotor;

class IroncladCTRL final : public Component {
 public:
  float DisablingRange = 1000;
  bool ShipDisabled = false;
  // Each may be absent.
  Ref<Object> ShipObject;
  Ref<Object> Detection;
  Ref<Object> NavCols;

 private:
  void Started() override;
  Loop MainTimer();
  void CheckRange();
  void SetShipDisabled(bool disabled);
  void CheckReturnToWaypoint();
  void SteerFor(const Object& goal, float arrival_distance);

  Ref<IroncladControl> ship_;
  Ref<IroncladMotor> motor_;
};

}  // namespace motti
