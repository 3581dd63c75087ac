// Spins a wheel, propeller or crank about one of its own axes while a camera sees it. Its owner sets the speed.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankCTRL;

class RotatorGeneric final : public Component {
 public:
  void Rotate();

  Ref<TankCTRL> RefTankCTRL;  // on a land vehicle, whose wheels stand still when the player is far
  bool AxisX = false;         // the first axis that is set counts
  bool AxisY = false;
  bool AxisZ = false;
  bool RotationOn = false;
  float Speed = 0;  // in tens of degrees a second
  bool InvertRotation = false;
  bool Rotating = false;  // the last look at the cameras allowed it
  int FrameCounter = 0;
  Ref<ModelView> MeshRend;  // if empty, the vehicle's hull or its own model

 private:
  void Created() override;
  void SwitchedOn() override;
  Loop UpdateRotation();
  void CheckVisible();
};

}  // namespace motti
