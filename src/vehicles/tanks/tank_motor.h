// Drives a land vehicle and turns its turret, by the player's sticks or by the vehicle's brain. It also burns the oil,
// spins the wheels and plays the engine.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RotatorGeneric;
class TankAI;
class TankControl;

class TankMotor final : public Component {
 public:
  Ref<TankControl> RefTankControl;
  Ref<TankAI> RefTankAI;
  int Sector = 0;
  bool PlayerDriving = false;
  Ref<Body> TankRigidbody;
  Ref<Object> Turret;     // on a mount that faces backwards
  Ref<Object> GunBarrel;  // turned about again within the turret; may be empty
  Ref<ModelView> TankMainMeshRend;
  List<Ref<RotatorGeneric>> Wheels;
  Ref<Object> SkiFront;
  Ref<Object> WheelsFront;

  float SpeedFactorMaster = 1;
  float RotationSpeedFactor = 1;
  float TurretRotationSpeedFactor = 1;

  float RotationSpeed = 0;   // the brain's steering
  float SpeedFactor = 1;     // the brain's throttle, -0.75..1
  float TurretRotation = 0;  // the brain's idle sweep of the turret
  float Speed = 0;           // m/s
  bool GunElevationCooldown = false;
  float SlopeFactor = 1;  // above 1 uphill, below 1 downhill
  float ForwardBoost = 1;
};

}  // namespace motti
