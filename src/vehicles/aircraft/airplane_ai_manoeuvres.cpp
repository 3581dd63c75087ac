// How the pilot works his sticks and weapons. A stick stays where he put it until he moves it again.
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_motor.h"

namespace motti {
namespace {

constexpr float kLevelPitch = 2;  // degrees either way that count as level
constexpr float kCruisingBank = 8;
constexpr float kAimingBank = 2;
constexpr float kOnCourse = 4;
constexpr float kAttackCone = 20;
constexpr float kStrafingRange = 400;
constexpr float kBombingRange = 200;
constexpr float kPullUpBombingRange = 100;
constexpr float kStickRange = 150;
constexpr int kBombsInStick = 6;

// -180..180, positive for nose down.
float PitchOf(const Object& airplane) { return AngleDifference(0, airplane.Angles().x); }

}  // namespace

// Picks a stick value by where the nose points, with 2 degrees either way as level. In Leveling a
// nose 5 degrees down gives -0.1, which pulls it up, and 5 degrees up gives 0.1.
float AirplaneAI::ByPitch(float nose_down, float nose_up, float level) const {
  const float pitch = PitchOf(Self());
  return pitch > kLevelPitch ? nose_down : pitch < -kLevelPitch ? nose_up : level;
}

bool AirplaneAI::CorrectBank(float stick, float tolerance) {
  const float bank = AngleDifference(0, Self().Angles().z);
  if (std::abs(bank) <= tolerance) return true;
  // The stick takes the sign of the bank: -12 degrees with a stick of 0.1 gives -0.1.
  hR = std::copysign(stick, bank);
  return false;
}

bool AirplaneAI::YawToWaypoint() {
  const bool off_course = std::abs(AngleToWaypoint) > kOnCourse;
  h = off_course ? std::copysign(0.3f, AngleToWaypoint) : 0;
  if (!off_course) hR = 0;
  return off_course;
}

void AirplaneAI::AngleToWaypointCalc() {
  if (!Waypoint) return;
  const Vec3 nose = Self().Forward();
  const Vec3 way = Level(Waypoint->Position() - Position());
  // AngleBetween gives no side, so the cross product supplies the sign. A waypoint exactly ahead
  // or astern gives zero there and counts as being to the right.
  AngleToWaypoint = AngleBetween(nose, way) * (Cross(nose, way).y >= 0 ? 1.0f : -1.0f);
}

// The sign is that of a northward course whichever way he flies.
void AirplaneAI::AngleToWaypointCalcVertical() {
  if (!Waypoint) return;
  const Vec3 way = Waypoint->Position() - Position();
  AngleToWaypointVertical = AngleBetween(way, Level(way)) * (Cross(Self().Forward(), way).x >= 0 ? 1.0f : -1.0f);
  const float pitch = std::abs(PitchOf(Self()));
  if (pitch > kLevelPitch) AngleToWaypointVertical -= pitch;
}

void AirplaneAI::Leveling() {
  RefAirplaneMotor->EngineThrottle = 0.75f;
  // In an attack the yaw is kept, so that a turn towards the target is not broken off by the
  // levelling steps between.
  if (!IsAttacking()) h = 0;
  vR = ByPitch(-0.1f, 0.1f);
  // CorrectBank stands first because it must run at every call. The attack begins when the bank is
  // within 8 degrees and the pitch within 2, where ByPitch returns 0.
  if (CorrectBank(0.1f, kCruisingBank) && vR == 0 && IsAttacking()) FlightMode = Manoeuvre::kAttack;
}

void AirplaneAI::GroundAvoidance() {
  CorrectBank(0.15f, kCruisingBank);
  // A nose that points down is pulled up hard, one that is level gently, and one more than 2
  // degrees up is eased down, which holds a shallow climb.
  vR = ByPitch(-0.4f, 0.1f, -0.04f);
  const float pitch = PitchOf(Self());
  if (pitch < -kLevelPitch) RefAirplaneMotor->EngineThrottle = 1;
  // The climb ends 5 above the height that starts it, so the pilot does not flip in and out of
  // avoidance at the limit. The nose must also have stopped pointing down.
  if (pitch <= kLevelPitch && Position().y > GroundAvoidanceAltitude + 5) {
    FlightMode = IsAttacking() ? Manoeuvre::kAttack : Manoeuvre::kLevel;
  }

  // While pulling up over his target he may still bomb it. The distance is refreshed first, but
  // AngleToWaypoint is the one from the last attack step.
  if (Opmode != PilotOpmode::kGroundAttack || !TargetMainGround) return;
  TargetAnalysisGround();
  if (DistanceSqrToTargetMainGround < Squared(kPullUpBombingRange) && std::abs(AngleToWaypoint) < kAttackCone)
    DropBomb();
}

void AirplaneAI::NavigateToWaypoint() {
  RefAirplaneMotor->EngineThrottle = 0.8f;
  vR = ByPitch(-0.1f, 0.05f);
  if (YawToWaypoint()) {
    hR = std::copysign(0.1f, AngleToWaypoint);
  } else {
    FlightMode = Manoeuvre::kLevel;
  }
  // This has to come after the roll into the turn: past 8 degrees of bank it overrides that roll,
  // and so limits how far he leans.
  CorrectBank(0.1f, kCruisingBank);
}

void AirplaneAI::AttackAirTarget() {
  if (!TargetMainAir) return;
  // The angle methods measure to Waypoint, so the target has to become the waypoint before they
  // are called.
  Waypoint = TargetMainAir;
  RefAirplaneMotor->EngineThrottle = 0.95f;
  AngleToWaypointCalc();
  AngleToWaypointCalcVertical();
  // The stick grows with the vertical angle, 36 degrees giving 0.1. With the target behind him he
  // only levels the nose.
  vR = std::abs(AngleToWaypoint) < 90 ? AngleToWaypointVertical / 360 : ByPitch(-0.1f, 0.1f);
  // This may be asked for four times a second; the cooldown in MachineGunFire sets the real rate
  // of bursts.
  if (std::abs(AngleToWaypointVertical) < 6 && std::abs(AngleToWaypoint) < 8) FireMG();
  YawToWaypoint();
  CorrectBank(0.1f, kAimingBank);
}

void AirplaneAI::AttackGroundTarget() {
  if (!TargetMainGround) return Leveling();
  Waypoint = TargetMainGround;
  RefAirplaneMotor->EngineThrottle = 0.85f;
  // Centred first, because the steps below may leave both alone. During the cooldown YawToWaypoint
  // is not called, so he flies straight on.
  h = vR = 0;
  // Height counts in this distance, unlike in TargetAnalysisGround, and Strafe relies on it.
  DistanceSqrToTargetMainGround = DistanceSquared(TargetMainGround->Position(), Position());
  AngleToWaypointCalc();
  AngleToWaypointCalcVertical();
  if (DistanceSqrToTargetMainGround < Squared(kStrafingRange) && std::abs(AngleToWaypoint) < kAttackCone) Strafe();

  // With the target behind him he sometimes flies on, and so gains room for the next run.
  if (!CooldownGroundAttack && YawToWaypoint() && std::abs(AngleToWaypoint) > 100 && random::Chance(0.2f)) h = 0;
  CorrectBank(0.1f, kAimingBank);
  if (RefAirplaneControl->IsBomber()) BomberCheckGroundTargetsNear();
}

void AirplaneAI::Strafe() {
  // One hundredth of the angle, within limits: 10 degrees gives 0.1, 3 degrees 0.05 and 60 degrees
  // 0.4.
  const float stick = Clamp(std::abs(AngleToWaypointVertical) / 100, 0.05f, 0.4f);
  // Above 4 degrees he only pushes the nose down and then holds off turning for 5 seconds. Below
  // -2 he fires at half the chances, and in between at every one, sometimes with rockets.
  if (AngleToWaypointVertical > 4) {
    vR = stick;
    CooldownGroundAttack = true;
    CallAfter<&AirplaneAI::CooldownGroundAttackOff>(5);
  } else if (AngleToWaypointVertical < -2) {
    vR = -stick;
    if (random::Chance(0.5f)) FireMG();
  } else {
    FireMG();
    if (RefAirplaneControl->RocketAmmo > 0 && random::Chance(0.5f)) {
      FireRocket();
      // With the one above this makes a salvo of three within half a second. FireRocket refills an
      // empty rack, so the salvo does not run dry halfway.
      for (const float delay : {0.25f, 0.5f}) CallAfter<&AirplaneAI::FireRocket>(delay);
    }
  }
  if (DistanceSqrToTargetMainGround < Squared(kBombingRange)) DropBomb();
}

void AirplaneAI::BomberCheckGroundTargetsNear() {
  const auto is_below = [this](Ref<Object> target) {
    return target && LengthSquared(Level(target->Position() - Position())) < Squared(kStickRange);
  };
  if (std::ranges::none_of(TargetsGround.Items(), is_below)) return;
  // Drops still pending from an earlier call are cancelled before new ones are scheduled, or two
  // sticks would overlap. The six bombs fall at 0, 0.4 and so on up to 2 seconds.
  Cancel<&AirplaneAI::DropBomb>();
  DropBomb();
  for (int bomb = 1; bomb < kBombsInStick; ++bomb) CallAfter<&AirplaneAI::DropBomb>(0.4f * static_cast<float>(bomb));
}

void AirplaneAI::FireMG() { RefAirplaneControl->MachineGunFire(); }

// Unlike the player, he never waits for more.
void AirplaneAI::FireRocket() {
  AirplaneControl& airplane = *RefAirplaneControl;
  airplane.RocketFire();
  if (airplane.RocketAmmo == 0) airplane.RocketAmmo = AirplaneControl::kRockets;
}

void AirplaneAI::DropBomb() {
  // A drop may have been scheduled up to 2 seconds ago, so the airplane's state is tested when it
  // falls due.
  if (!RefAirplaneControl->Destroyed) RefAirplaneControl->BombDrop();
}

}  // namespace motti
