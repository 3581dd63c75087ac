/*
 * Turns the player's sticks, or the brain's state, into force, hull and turret turns and engine
 * sound. For the brain, MainTimer draws a new steering, turret sweep and throttle after every 1 to
 * 4 seconds, and these hold until the next draw. Step measures the slope in every tenth call, and
 * Frame uses the latest value. Frame updates speed and hit points first, leaves if the vehicle is
 * Passive or Destroyed, and then takes either the player's path or the brain's, which moves the
 * vehicle only with a crew aboard.
 */
#include "vehicles/tanks/tank_motor.h"

#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

constexpr int kStepsPerGroundRay = 10;
constexpr float kDeadBand = 0.15f;  // of the sticks and of the brain's inputs
constexpr float kFollowGap = 10;
constexpr float kOnTarget = 2;  // degrees
// Pitch is negative upwards: the gun rises 10 degrees and sinks 20.
constexpr float kHighestGun = -10;
constexpr float kLowestGun = 20;

float DriveForce(VehicleKind kind) {
  switch (kind) {
    case VehicleKind::kFinnishTank:
    case VehicleKind::kSovietTank:
      return 2'600'000;
    case VehicleKind::kArmouredCar:
      return 3'000'000;
    case VehicleKind::kPropellerSled:
      return 4'000'000;
    case VehicleKind::kTruck:
      return 2'500'000;
    default:
      // A kind without an engine force is never moved by Push.
      return 0;
  }
}

// Brings 0..360 to -180..180, so that angles on both sides of zero compare: 350 becomes -10.
float Signed(float angle) { return angle >= 180 ? angle - 360 : angle; }

// The way to turn, as -1, 0 or 1.
float TurnBeyond(float angle, float dead_band) { return angle > dead_band ? 1.0f : angle < -dead_band ? -1.0f : 0; }

// Six draws in ten give 0, the others up to 0.6 of the factor either way.
float DrawTurn(float factor) { return random::Chance(0.4f) ? random::Float(-0.6f, 0.6f) * factor : 0; }

float EngineVolume(float load) { return Clamp(load, 0.6f, 0.9f); }

}  // namespace

void TankMotor::SwitchedOn() {
  if (!RefTankControl->Passive) RestartLoop<&TankMotor::MainTimer>();
}

// A random start keeps vehicles that were set up together from all casting their rays in the same
// step.
void TankMotor::Started() { raycastcounter_ = random::Int(0, kStepsPerGroundRay); }

void TankMotor::Stall() {
  RefTankControl->TankEngineSource->Stop();
  for (const Ref<RotatorGeneric>& wheel : Wheels) wheel->Speed = 0;
}

Loop TankMotor::MainTimer() {
  while (true) {
    co_await Seconds(random::Float(1, 4));
    RotationSpeed = DrawTurn(RotationSpeedFactor);
    if (RefTankControl->BM13RocketArtillery) {
      TurretRotation = 0;
    } else if (!RefTankAI->TargetMain) {
      // With a target the last sweep is kept, and AimByAI still turns by it in kAdvance.
      TurretRotation = DrawTurn(TurretRotationSpeedFactor);
    }
    SpeedFactor = DrawThrottle();
  }
}

float TankMotor::DrawThrottle() const {
  if (RefTankAI->Opmode == TankOpmode::kAdvance) return random::Chance(0.4f) ? random::Float(0.5f, 0.85f) : 0;
  if (RefTankControl->BM13RocketArtillery) return 0;
  // Outside kAdvance, 85 % of the draws drive on, 12.75 % stand and 0.15 * 0.15 = 2.25 % reverse.
  if (random::Chance(0.85f)) return random::Float(0.75f, 1);
  return random::Chance(0.85f) ? 0 : -random::Float(0.5f, 0.75f);
}

void TankMotor::Step() {
  if (RefTankControl->Passive || ++raycastcounter_ < kStepsPerGroundRay) return;
  raycastcounter_ = 0;
  const auto ground = CastRay(Position(), kDown, 1.5f, LayerSet::All(), &Self());
  // The angle is taken against the ground, not the horizon: a hull lying flat on a hill gives 90 /
  // 90 = 1, a nose lifted by 9 degrees gives 81 / 90 = 0.9. Without ground within 1.5 m it is 1.
  SlopeFactor = ground ? AngleBetween(ground->Normal, Self().Forward()) / 90 : 1;
  if (ground && PlayerDriving && ground->Other->HasTag(tags::kTerrain)) {
    RefTankControl->TerrainUnderTank = ground->Ground;
  }
}

void TankMotor::Frame() {
  TankControl& tank = *RefTankControl;
  if (!tank.Passive) Speed = TankRigidbody->Speed();
  if (!tank.Destroyed) tank.HpUpdate();
  // Destroyed is read again after HpUpdate, so that a change made there counts in this same frame.
  if (tank.Passive || tank.Destroyed) return;
  SpinWheels();
  if (PlayerDriving) {
    DriveByPlayer();
    PlayerEngineSound();
    AimByPlayer();
    SteerByPlayer();
    return;
  }
  // At 10 m/s this burns 0.1 a second, so 100 lasts 1000 seconds. The clamp ends at exactly 0,
  // which the equality test below relies on.
  tank.FuelOil = std::max(tank.FuelOil - 0.01f * Speed * kFrameTime, 0.0f);
  if (tank.FuelOil == 0) tank.RefuelAttemptSet();
  AIEngineSound();
  if (tank.Crew < 1) return;
  DriveByAI();
  AimByAI();
  SteerByAI();
}

void TankMotor::SpinWheels() {
  const VehicleKind kind = RefTankControl->Type;
  float spin = 0;
  if (RefTankControl->IsTracked()) {
    spin = Speed * 4 + RotationSpeed * 26;
  } else if (kind == VehicleKind::kArmouredCar) {
    spin = -(Speed * 3 + RotationSpeed * 20);
  } else if (kind == VehicleKind::kPropellerSled) {
    const float throttle = PlayerMotor::Instance->v;
    // The propeller never stands: a throttle of 0 gives 50, 1 gives 100 and -0.5 gives -75.
    spin = PlayerDriving ? throttle * 50 + (throttle < 0 ? -50.0f : 50.0f) : Speed * 5 + 50;
  } else if (kind == VehicleKind::kTruck && !PlayerDriving) {
    spin = Speed * 3 + RotationSpeed * 20;
  } else {
    return;
  }
  for (const Ref<RotatorGeneric>& wheel : Wheels) wheel->Speed = spin;
}

void TankMotor::Push(float throttle) {
  if (throttle == 0) return;
  TankRigidbody->AddLocalForce(kForward * kFrameTime * DriveForce(RefTankControl->Type) * throttle * SpeedFactorMaster);
}

void TankMotor::DriveByPlayer() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  float& oil = RefTankControl->FuelOil;
  oil = std::max(oil - kFrameTime * (0.1f * std::abs(player.v) + 0.05f * std::abs(player.h)), 0.0f);
  // Renewed only with the stick nearly full forward; when it eases, the last boost, 1.5 from a
  // standstill or 1, stays in force.
  if (player.v > 0.9f) ForwardBoost = Speed < 1 ? 1.5f : 1;
  if (oil == 0) return;
  Push(RefTankControl->Type == VehicleKind::kPropellerSled ? player.v : player.v * SlopeFactor * ForwardBoost);
}

void TankMotor::DriveByAI() {
  if (SpeedFactor > 0.75f) ForwardBoost = Speed < 1 ? 1.5f : 1;
  if (RefTankControl->Type == VehicleKind::kPropellerSled) return Push(SpeedFactor);
  if (RefTankControl->IsTracked()) {
    const TankOpmode opmode = RefTankAI->Opmode;
    const bool at_heel = DistanceSquared(Position(), PlayerMotor::Instance->PlayerPos) <= Squared(kFollowGap);
    // Only tracked vehicles stand still on kHold or within 10 m of the player; the others go on
    // with the drawn throttle.
    if (opmode == TankOpmode::kHold || (opmode == TankOpmode::kFollowPlayer && at_heel)) return;
  }
  // At walking pace the slope weighs double: a factor of 0.8 leaves 0.64 of the push, while 1.2
  // gives 1.44.
  Push(SpeedFactor * (Speed <= 2 ? Squared(SlopeFactor) : SlopeFactor));
}

// Tells whether it was another sound before.
bool TankMotor::ChangeEngineSound(EngineSound sound) {
  if (std::exchange(engine_sound_, sound) == sound) return false;
  const SoundClips& clips = *SoundClips::Instance;
  Speaker& engine = *RefTankControl->TankEngineSource;
  const VehicleKind kind = RefTankControl->Type;
  const bool idle = sound == EngineSound::kIdle;
  const Clip* clip = idle ? clips.T26_Idle : clips.T26_Drive;
  if (kind == VehicleKind::kPropellerSled) clip = idle ? clips.AirplaneEngineIdle : clips.AirplaneLowSpeed;
  // A lorry's one loop runs on, and only its pitch tells idling from driving.
  if (kind == VehicleKind::kTruck) clip = clips.TruckEngine;
  // Play is called only for a new clip or a silent speaker, so that a loop already running does
  // not start over.
  if (std::exchange(engine.Clip, clip) != clip || !engine.IsPlaying()) engine.Play();
  return true;
}

void TankMotor::PlayerEngineSound() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  Speaker& engine = *RefTankControl->TankEngineSource;
  const float load = std::abs(player.v + std::abs(player.h));
  if (std::abs(player.v) + std::abs(player.h) < kDeadBand) {
    ChangeEngineSound(EngineSound::kIdle);
    // Inside the dead band the load is below 0.15, so 5 * load stays under 0.75 and the pitch is
    // the lower limit.
    engine.Pitch = Clamp(5 * load, 0.75f, 1);
  } else if (!ChangeEngineSound(EngineSound::kDrive)) {
    engine.Pitch = Clamp(load, 0.75f, 1);
  }
  engine.Volume = EngineVolume(load);
}

void TankMotor::AIEngineSound() {
  Speaker& engine = *RefTankControl->TankEngineSource;
  // Unheard, the sound state is not updated; it catches up in the first frame that can be heard.
  if (engine.IsInaudible()) return;
  const float load = 10 * Speed;
  if (Speed < 2) {
    // Idling, pitch and volume are set once, at the change. Driving, the load is at least 20, so
    // both go to their upper limits.
    if (!ChangeEngineSound(EngineSound::kIdle)) return;
    engine.Pitch = Clamp(load, 0.9f, 1.25f);
  } else if (!ChangeEngineSound(EngineSound::kDrive)) {
    engine.Pitch = Clamp(load, 0.75f, 1);
  }
  engine.Volume = EngineVolume(load);
}

// About its ring, so that it stays seated on a slope.
void TankMotor::TurnTurret(float degrees) {
  if (degrees != 0) Turret->Turn(turret_turn_.Of(kUp * degrees));
}

void TankMotor::AimByPlayer() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  TurnTurret(kFrameTime * 26 * player.hR * TurretRotationSpeedFactor);
  if (!GunBarrel) return;
  // The limits hold against the horizon, not against the hull.
  const float pitch = Signed(GunBarrel->Angles().x);
  const float wanted = pitch - kFrameTime * 20 * player.vR * TurretRotationSpeedFactor;
  // Only the difference is turned: at -9.9 with -10.2 wanted, the gun moves by -0.1. If the hull's
  // tilt has carried it to 25, it comes back to 20 at once.
  GunBarrel->Turn(kRight * (Clamp(wanted, kHighestGun, kLowestGun) - pitch));
}

void TankMotor::AimByAI() {
  const TankControl& tank = *RefTankControl;
  // Sleds and trucks do not aim, except rocket artillery that has targets.
  if (tank.TakesPassengers() && (!tank.BM13RocketArtillery || RefTankAI->Targets.IsEmpty())) return;
  if (RefTankAI->Opmode != TankOpmode::kAdvance) {
    RotateTurretToTarget();
  } else if (std::abs(TurretRotation) > kDeadBand) {
    TurnTurret(TurretRotation * kFrameTime * 100);
  }
}

void TankMotor::RotateTurretToTarget() {
  if (!RefTankAI->TargetMain) return TurnTurret(TurretRotation * kFrameTime * 100);
  const Quat had = Turret->LocalRotation();
  if (!turret_heading_.Known || !SameBits(had, turret_heading_.Had)) {
    turret_heading_ = {true, had, Turret->LocalAngles().y};
  }
  // With the target at 30 and the turret at 350, the difference is 30 - (-10) = 40, so it turns by
  // 1.
  const float turn = TurnBeyond(RefTankAI->EulerAngleLocalToTarget - Signed(turret_heading_.Heading), kOnTarget);
  // Turns at 60 degrees a second times the factor, and holds fire until the target is within 2
  // degrees.
  if (turn != 0) return TurnTurret(turn * TurretRotationSpeedFactor * 0.6f * kFrameTime * 100);

  TankControl& tank = *RefTankControl;
  if (tank.FlameTank) {
    if (!tank.FlameThrowerFiring) tank.FireFlameThrower();
  } else if (tank.BM13RocketArtillery) {
    tank.BM13RocketsFire();
  } else if (!GunElevationCooldown) {
    tank.FireShot();
    GunElevationCooldown = true;
    // Spaces the calls of FireShot half a second apart, as this code is reached in every frame on
    // target.
    CallAfter<&TankMotor::GunElevationCooldownFalse>(0.5f);
  }
}

void TankMotor::TurnHull(float degrees_a_second) {
  if (degrees_a_second != 0) {
    // Multiplied from the left, the turn goes about the world's upright axis, not the hull's own.
    Self().SetRotation(hull_turn_.Of(Vec3(0, degrees_a_second * kFrameTime, 0)) * Self().Rotation());
  }
}

void TankMotor::TurnFrontGear(float steering) {
  const VehicleKind kind = RefTankControl->Type;
  if (SkiFront) {
    SkiFront->SetLocalAngles({-90, 45 * steering, 0});
  } else if (WheelsFront && (kind == VehicleKind::kArmouredCar || kind == VehicleKind::kTruck)) {
    // Read back as angles and turned again, the wheels soon hold one turn for as long as the steering holds.
    const Quat had = WheelsFront->LocalRotation();
    FrontGear& gear = front_gear_;
    if (!gear.Known || !SameBits(had, gear.Had) || !SameBits(steering, gear.Steering)) {
      // Full steering gives 45 degrees; the brain's draws reach 0.6 * 45 = 27 with a factor of 1.
      gear = {true, had, steering, FromAngles(Vec3(WheelsFront->LocalAngles().x, 45 * steering, 0))};
    }
    WheelsFront->SetLocalRotation(gear.Turn);
  }
}

void TankMotor::SteerByPlayer() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // Tracks turn at 40 degrees a second on the spot, at 20 with half throttle and not at all with
  // full.
  if (RefTankControl->IsTracked()) return TurnHull(40 * player.h * (1 - std::abs(player.v)));
  // Wheels and skis need way on to turn: nothing at rest, 42.5 degrees a second from half throttle
  // up, and the opposite way in reverse.
  TurnHull(85 * player.h * Clamp(player.v, -0.5f, 0.5f));
  TurnFrontGear(player.h);
}

void TankMotor::SteerByAI() {
  TurnFrontGear(RotationSpeed);
  const float bearing = RefTankAI->EulerAngleLocalToWaypoint;
  // Only kAdvance turns by the drawn steering. The bearing modes turn at a fixed rate and stop
  // within 4 or 8 degrees, so that the hull does not swing to and fro about its goal.
  switch (RefTankAI->Opmode) {
    case TankOpmode::kHold:
      break;
    case TankOpmode::kAdvance:
      if (std::abs(RotationSpeed) > kDeadBand) TurnHull(75 * RotationSpeed);
      break;
    case TankOpmode::kEngage:
    case TankOpmode::kToObjective:
      TurnHull(45 * TurnBeyond(bearing, 4));
      break;
    case TankOpmode::kFollowPlayer:
    case TankOpmode::kToWaypoint:
      TurnHull(15 * TurnBeyond(bearing, 8));
      break;
  }
}

}  // namespace motti
