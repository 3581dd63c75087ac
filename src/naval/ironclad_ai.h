// A warship's brain. It picks an enemy ship as the main target and keeps off the shores; the motor acts on both.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladMotor;

class IroncladAI final : public Component {
 public:
  void TargetSelection();
  void ShipNavUpdate();

  Ref<IroncladMotor> RefIroncladMotor;
  Ref<Object> ShipDetect;
  Ref<Object> LandTargetDetect;
  float TargetRemovalRange = 800;

  bool LeftCollision = false;  // there is shore in that sensor
  bool RightCollision = false;
  List<Ref<Object>> EnemyShipsNear;
  List<Ref<Object>> EnemySoldiersNear;  // at the last scan
  Ref<Object> TargetMain;
  float TargetMainDistanceSqr = 0;  // when it was chosen

 private:
  void Started() override;
  Loop NavigationTimer();
  Loop TargetingTimer();
};

}  // namespace motti
