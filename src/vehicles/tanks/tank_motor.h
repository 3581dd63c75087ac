// Drives a land vehicle and turns its turret, by the player's sticks or by the vehicle's brain. It also burns the oil,
// spins the wheels and plays the engine.
#pragma once

#include "platform/core/core.h"
#include "platform/core/kept_turn.h"

namespace motti {

class RotatorGeneric;
class TankAI;
class TankControl;

class TankMotor final : public Component {
 public:
  // Silences the engine and stills the wheels of a wreck.
  void Stall();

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
  float SlopeFactor = 1;  // below 1 with the nose lifted off the ground, above 1 with it dug in
  float ForwardBoost = 1;

 private:
  enum class EngineSound { kNone, kIdle, kDrive };

  void SwitchedOn() override;
  void Started() override;
  void Step() override;
  void Frame() override;
  Loop MainTimer();

  // What every driven vehicle's frame does is built into it.
  [[gnu::always_inline]] inline void SpinWheels();
  void DriveByPlayer();
  [[gnu::always_inline]] inline void DriveByAI();
  void Push(float throttle);
  bool ChangeEngineSound(EngineSound sound);
  void PlayerEngineSound();
  [[gnu::always_inline]] inline void AIEngineSound();
  void AimByPlayer();
  [[gnu::always_inline]] inline void AimByAI();
  void RotateTurretToTarget();
  void TurnTurret(float degrees);
  void GunElevationCooldownFalse() { GunElevationCooldown = false; }
  void SteerByPlayer();
  [[gnu::always_inline]] inline void SteerByAI();
  void TurnHull(float degrees_a_second);
  void TurnFrontGear(float steering);
  float DrawThrottle() const;

  // The front wheels' last turn, worked out from the turn they had and the steering: the same two give it again.
  struct FrontGear {
    bool Known = false;
    Quat Had;
    float Steering = 0;
    Quat Turn;
  };

  // The turret's heading on its ring, read back from its turn only when that has changed.
  struct TurretHeading {
    bool Known = false;
    Quat Had;
    float Heading = 0;
  };

  int raycastcounter_ = 0;
  EngineSound engine_sound_ = EngineSound::kNone;
  FrontGear front_gear_;
  TurretHeading turret_heading_;
  // A frame's turns of the hull and the turret, which hold while the speeds drawn for them do.
  KeptTurn hull_turn_;
  KeptTurn turret_turn_;
};

}  // namespace motti
