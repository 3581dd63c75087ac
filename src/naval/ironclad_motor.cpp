/*
 * Each frame picks one driver for the ship: the player, its own brain or a tow, while a wreck is
 * towed or sinks. The drivers work through Thrust and Turn, which push the rigid body, and most
 * turns are kept in Torque for the rudders to show. Step spins the propellers apart from this.
 * Speed is measured once a second, and every frame while the player steers. Orders arrive as
 * public fields such as Opmode, Waypoint and ShipChargeForward, set by IroncladManager and
 * IroncladCTRL.
 */
#include "naval/ironclad_motor.h"

#include "artillery/rounds/shell_type.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"
#include "vehicles/rotator_generic.h"

namespace motti {
namespace {

// Forces and torques for each second, before SpeedMultiplier.
constexpr float kThrust = 100000;
constexpr float kHelmTorque = 200000;
constexpr float kPursuitTorque = 220000;
constexpr float kCruise = 0.4f;  // the share of thrust that the brain uses

// Degrees off a battery's line within which it fires.
constexpr float kShipArc = 3;
constexpr float kLandArc = 6;

// An escort gets thrust only beyond this distance from its flagship or charge point.
constexpr float kEscortDistance = 60;
constexpr float kChargeLength = 400;
// Smaller than kEscortDistance, so a charging ship coasts from 60 to 50 before its charge counts
// as finished.
constexpr float kChargeArrival = 50;
constexpr float kWreckDepth = -3;

constexpr float kScrewSpeed = 40;
constexpr float kPaddleSpeed = 4;

void Emit(Ref<Emitter> emitter, float count) {
  if (emitter) emitter->Emit(RoundToInt(count));
}

void Spin(Ref<RotatorGeneric> propeller, float speed) {
  if (propeller) propeller->Speed = speed;
}

// Swings a view sideways with the helm.
void Swing(Object& view, float helm) {
  // Height, depth and pitch are kept, and roll is set to zero. A helm of 1 shifts the view by 1.5
  // and yaws it by 6 degrees.
  const Vec3 place = view.LocalPosition();
  view.SetLocalPosition({helm * 1.5f, place.y, place.z});
  view.SetLocalAngles({view.LocalAngles().x, helm * 6, 0});
}

}  // namespace

void IroncladMotor::Started() {
  StartLoop<&IroncladMotor::MainTimer>();
  SoundEngine(0);
}

Loop IroncladMotor::MainTimer() {
  while (true) {
    co_await Seconds(1);
    SpeedUpdate();
    // At one chance in twenty each second, the circling direction changes about every 20 seconds
    // on average.
    if (random::Chance(0.05f)) AimRotateRight = !AimRotateRight;
  }
}

void IroncladMotor::SpeedUpdate() {
  const Vec3 velocity = RefIroncladControl->BoatRigidbody->Velocity();
  // The length covers the whole velocity, sideways drift included; the dot product supplies only
  // the sign.
  Speed = Dot(velocity, Self().Forward()) < 0 ? -Length(velocity) : Length(velocity);
}

void IroncladMotor::Frame() {
  const IroncladControl& ship = *RefIroncladControl;
  if (ship.Destroyed) {
    // A wreck on tow does not sink. A loose one goes down 0.1 a second, so from the surface at 0
    // it takes about 30 seconds to reach kWreckDepth.
    if (ship.Towed) {
      TowUpdate();
    } else if (Position().y > kWreckDepth) {
      Self().Move(Self().Up() * (-0.1f * kFrameTime));
    }
    return;
  }
  if (RefIroncladAI) LandTargetsUpdate();
  // Runs before the drivers, so the rudders show the Torque left from the frame before.
  TurnRudders();
  if (PlayerSailingShip) {
    PlayerDrive();
  } else if (NavColSailing) {
    AIDrive();
  } else if (ship.ShipType == ShipKind::kMortarBarge && ship.Towed) {
    TowUpdate();
  }
}

void IroncladMotor::Step() {
  const IroncladControl& ship = *RefIroncladControl;
  if (ship.Destroyed) {
    Spin(ship.Propeller1, 0);
    Spin(ship.Propeller2, 0);
    return;
  }
  float drive = 1;
  if (PlayerSailingShip) {
    const PlayerMotor& stick = *PlayerMotor::Instance;
    // The helm adds to the throttle in the throttle's own direction: v 0 with h -0.5 gives 0.5,
    // and v -0.5 with h 0.5 gives -1. The screws therefore turn even when the player only steers.
    drive = stick.v >= 0 ? stick.v + std::abs(stick.h) : stick.v - std::abs(stick.h);
  } else if (!NavColSailing) {
    return;
  }
  const bool paddles =
      ship.ShipType == ShipKind::kSteamerGunboat || (PlayerSailingShip && ship.ShipType == ShipKind::kTransport);
  if (paddles) Spin(ship.Propeller1, drive * kPaddleSpeed);
  if (ship.ShipType == ShipKind::kRam) Spin(ship.Propeller1, drive * kScrewSpeed);
  Spin(ship.Propeller2, drive * kScrewSpeed);
}

void IroncladMotor::TurnRudders() {
  // A torque of 10,000,000 going ahead puts the rudder at -20 degrees, and the stops are reached
  // at 22,500,000. Under the player, the torque changes sign astern as well, so the same helm
  // keeps the rudder on the same side.
  const float angle = Clamp(Torque.y * (Speed >= 0 ? -0.000002f : 0.000002f), -45, 45);
  for (const Ref<Object>& rudder : {RefIroncladControl->Rudder1, RefIroncladControl->Rudder2}) {
    if (rudder) rudder->SetLocalAngles({-90, 0, angle});
  }
}

void IroncladMotor::PlayerDrive() {
  IroncladControl& ship = *RefIroncladControl;
  const PlayerMotor& player = *PlayerMotor::Instance;
  const float helm = player.h;
  const float throttle = player.v;
  const float effort = std::abs(helm) + std::abs(throttle);

  // The timer's value can be a second old, too stale for the wake and the rudder's bite below.
  SpeedUpdate();
  Emit(ship.ChimneySmoke1, effort);
  Emit(ship.ChimneySmoke2, effort);
  Emit(ship.WaterParticles, Speed * 0.04f + 0.4f + std::abs(throttle) * 0.5f);
  SoundEngine(std::abs(throttle));

  // Full throttle gives 0.6 of kThrust ahead and 0.5 astern, and a barge in tow costs 0.1 of
  // either.
  const float power = (throttle >= 0 ? 0.6f : 0.5f) - (ship.BargeTowed ? 0.1f : 0);
  Thrust(throttle * power * Steam());
  if (ship.RearCamera->Self().IsShown()) {
    Swing(ship.RearCamera->Self(), helm);
    Swing(*player.OrderMarkerCamera, helm);
  }

  // Pressure drains by 1% a second for each unit of effort, while the boiler adds 0.4 a second
  // below working pressure. Under a steady effort of 1 the two balance at 40, which leaves about
  // two thirds of the power; at an effort of 2 they balance at 20.
  ship.SteamPressure -= kFrameTime * ship.SteamPressure * effort * 0.01f;
  if (ship.SteamPressure < IroncladControl::kWorkingPressure) ship.SteamPressure += kFrameTime * 0.4f;

  // The rudder bites with the water that flows past it, and the other way going astern.
  const float bite = Speed >= -0.01f ? Clamp(Speed * 0.1f, 0.1f, 1) : Clamp(Speed * 0.1f, -1, -0.1f);
  // At Speed 5 the bite is 0.5, and it is full from 10. Its floor of 0.1 lets a ship at rest still
  // turn.
  Torque = Turn(helm * bite * Steam() * kHelmTorque);
}

void IroncladMotor::SoundEngine(float load) {
  if (EngineAudioSource) {
    EngineAudioSource->Pitch = 0.75f + load * 0.25f;
    EngineAudioSource->Volume = 0.5f + load * 0.5f;
  }
  // The water is at its quietest up to Speed 10, and also astern, and at its loudest from 50.
  if (WaterAudioSource) WaterAudioSource->Volume = Clamp(Speed * 0.01f, 0.1f, 0.5f);
}

void IroncladMotor::AIDrive() {
  const IroncladControl& ship = *RefIroncladControl;
  // A charge outranks the waypoint, or the two would pull the ship different ways.
  if (SailingToWaypoint && !ShipChargeForward) TurnTo(Waypoint - Position());
  // A hulk can be turned towards a waypoint, but gets no thrust and engages nobody.
  if (ship.ShipType == ShipKind::kHulk) return;
  Emit(ship.WaterParticles, Speed * 0.025f + 0.4f);

  if (RefIroncladAI && RefIroncladAI->TargetMain) {
    Engage(*RefIroncladAI->TargetMain);
  } else if (Opmode == ShipOpmode::kEscort) {
    FollowFlagShipUpdate();
  } else {
    // With neither target nor flagship, the steering comes from the shore sensors through
    // TurnLeftRight.
    Torque = Turn(TurnLeftRight * Steam() * kHelmTorque);
  }

  // Tested after the steering above, because FollowFlagShipUpdate may just have ended the escort;
  // the ship then cruises in the same frame.
  if (Opmode == ShipOpmode::kFree) {
    Thrust(Reverse ? -kCruise : kCruise);
  } else if (Length(flagship_direction_) > kEscortDistance) {
    Thrust(kCruise);
  }
}

void IroncladMotor::Engage(const Object& target) {
  const IroncladControl& ship = *RefIroncladControl;
  const Vec3 direction = target.Position() - Position();
  const bool rams = ship.ShipType == ShipKind::kRam;
  // Rams point their bow at the target, except a torpedo boat whose charge is still cooling down.
  if (rams && !(ship.TorpedoBoat && ship.TorpedoBoatChargeCoolingDown)) TurnTo(direction);

  if (const std::optional<BatterySide> side = BatteryBearingOn(direction, kShipArc)) {
    const bool fired = FireAtShip(*side);
    if (side == BatterySide::kLeft || (side == BatterySide::kRight && fired)) AimRotateRight = !AimRotateRight;
  } else if (rams) {
    return;
  } else if (Opmode == ShipOpmode::kEscort) {
    // An escort holds to its flagship and fires only when a battery happens to bear, rather than
    // circling for a broadside.
    FollowFlagShipUpdate();
  } else if (RefIroncladAI->LeftCollision || RefIroncladAI->RightCollision) {
    Turn(TurnLeftRight * Steam() * kHelmTorque);
  } else {
    // With no shore in the way, the ship keeps circling until the target comes into one of the
    // arcs.
    Turn((AimRotateRight ? 0.8f : -0.8f) * kHelmTorque);
  }
}

// The three lines lie 90 degrees apart, so with arcs of 3 or 6 degrees at most one battery can
// bear and the order of the tests does not matter.
std::optional<BatterySide> IroncladMotor::BatteryBearingOn(Vec3 direction, float arc) const {
  if (AngleBetween(Self().Forward(), direction) < arc) return BatterySide::kFront;
  if (AngleBetween(-Self().Right(), direction) < arc) return BatterySide::kLeft;
  if (AngleBetween(Self().Right(), direction) < arc) return BatterySide::kRight;
  return std::nullopt;
}

bool IroncladMotor::FireAtShip(BatterySide side) {
  if (!RefIroncladControl->BatteryOn(side).Ready) return false;
  // The divisor varies around 800. For a target 400 away, the middle value gives a reach of 0.5
  // and so a last argument of 0.5; beyond 900 that argument is 0.
  const float reach = std::sqrt(RefIroncladAI->TargetMainDistanceSqr) / (800 + random::Float(-100, 100));
  RefIroncladControl->FireSalvoAI(side, ShellType::kSolid, 1 - Clamp01(reach));
  return true;
}

void IroncladMotor::LandTargetsUpdate() {
  const List<Ref<Object>>& soldiers = RefIroncladAI->EnemySoldiersNear;
  // Only the first soldier in the list is considered. If that reference has gone empty, the ship
  // holds its fire ashore until the list changes.
  if (soldiers.IsEmpty() || !soldiers[0]) return;
  const Vec3 target = soldiers[0]->Position();
  // Height is taken out of the direction, so a soldier on a cliff can still fall within the arc.
  const std::optional<BatterySide> side = BatteryBearingOn(Level(target - Position()), kLandArc);
  if (!side || !RefIroncladControl->BatteryOn(*side).Ready) return;
  const float for_height = Clamp(target.y * 0.02f, 0, 0.5f);
  const float for_distance = Clamp01(Distance(target, Position()) / (300 + random::Float(-25, 25)));
  // For a soldier at height 5 and distance 90, with a middling divisor of 300, this is 0.75 - 0.1
  // - 0.3 = 0.35. Height can take off 0.5 at most, from 25 upwards.
  RefIroncladControl->FireSalvoAI(*side, ShellType::kShell, Clamp01(0.75f - for_height - for_distance));
}

void IroncladMotor::FollowFlagShipUpdate() {
  // The flagship no longer exists, so the ship goes free instead of holding a stale course.
  if (!FlagShip) {
    LeaveEscort();
    return;
  }
  flagship_direction_ = (ShipChargeForward ? ChargeForwardPosition : FlagShip->Position()) - Position();
  TurnTo(flagship_direction_);
  // Reaching the charge point ends the escort too, so the ship follows again only after a new
  // order.
  if (ShipChargeForward && Length(flagship_direction_) < kChargeArrival) LeaveEscort();
}

void IroncladMotor::LeaveEscort() {
  Opmode = ShipOpmode::kFree;
  ShipChargeForward = false;
  FlagShip = nullptr;
  // The manager must drop the ship as well, or its next charge order would still reach a ship
  // without a flagship.
  IroncladManager::Instance->ShipsFollowing.Remove(Self());
  UpdateDisplayText();
}

void IroncladMotor::SetChargePosition() {
  if (!FlagShip) return;
  // Fixed when the order is given: the point does not move with the flagship afterwards. The
  // random offset, which leaves the height alone, keeps charging ships from all making for one
  // spot.
  ChargeForwardPosition = FlagShip->Position() + FlagShip->Forward() * kChargeLength + random::Offset({20, 0, 20});
}

void IroncladMotor::TowUpdate() {
  const IroncladControl& ship = *RefIroncladControl;
  // Relies on IroncladTowing naming a ship for as long as Towed is set.
  const IroncladControl& tug = *ship.IroncladTowing->Get<IroncladControl>();
  const Vec3 stern = tug.Position() - tug.Self().Forward() * (0.5f * tug.HullLength());
  Self().Face(stern);
  // A mortar barge has a slack of 20 from the tug's stern; other hulls have 60 from the tug's own
  // position.
  const bool taut = ship.ShipType == ShipKind::kMortarBarge ? Distance(stern, Position()) > 20
                                                            : Distance(tug.Position(), Position()) > 60;
  // Pulls along this hull's heading, which Face has just turned to the stern. On a slack line the
  // velocity is left alone and the hull drifts.
  if (taut) ship.BoatRigidbody->SetVelocity(Self().Forward() * tug.FromIroncladMotor->Speed);
}

// About 1 at working pressure.
float IroncladMotor::Steam() const { return RefIroncladControl->SteamPressure * 0.0167f; }

void IroncladMotor::TurnTo(Vec3 direction) {
  const float side = Dot(direction, Cross(kUp, Self().Forward())) >= 0 ? 1 : -1;
  // The helm eases from 0.8 to 0.2 within 20 degrees of the goal, which reduces swinging past it.
  const float helm = AngleBetween(Self().Forward(), direction) < 20 ? 0.2f : 0.8f;
  Torque = Turn(side * helm * kPursuitTorque);
}

// Returns the torque applied, so that a caller can keep it in Torque for the rudders. With
// SpeedMultiplier at its default of 0, neither this nor Thrust moves the ship.
Vec3 IroncladMotor::Turn(float rate) {
  const Vec3 torque = Self().Up() * (rate * kFrameTime * SpeedMultiplier);
  RefIroncladControl->BoatRigidbody->AddLocalTorque(torque);
  return torque;
}

void IroncladMotor::Thrust(float share) {
  RefIroncladControl->BoatRigidbody->AddForce(Self().Forward() * (share * kThrust * kFrameTime * SpeedMultiplier));
}

void IroncladMotor::UpdateDisplayText() { RefIroncladControl->UpdateDisplayText(); }

// The random delay keeps ships that were ordered together from answering in unison.
void IroncladMotor::FollowFlagshipSound() { CallAfter<&IroncladMotor::DelayedHornSound>(random::Float(3, 4)); }

void IroncladMotor::DelayedHornSound() { PlayOnce(SoundClips::Instance->HornShortSingle); }

void IroncladMotor::PlayOnce(const Clip* clip, float volume) const {
  if (MainAudioSource) MainAudioSource->PlayOnce(clip, volume);
}

}  // namespace motti
