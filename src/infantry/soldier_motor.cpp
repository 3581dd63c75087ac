// How a man on foot moves, each step. His slower moods are in soldier_motor_moods.cpp, and his death in
// soldier_motor_death.cpp.
#include "infantry/soldier_motor.h"

#include "common/tags.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/slope.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_cut_trees.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"

namespace motti {
namespace {

// A height in the world, not a depth below the man. Step lifts anyone found lower back up to it.
constexpr float kDeepestWading = -1.05f;
// Both intervals count physics steps. Between two aims a man keeps the heading and the distance of
// the last one, so his distance checks may be that much out of date.
constexpr int kStepsBetweenAims = 30;
constexpr int kStepsBetweenSlopeProbes = 15;

// Pushes, before the step time and the slope scale them.
constexpr float kMarch = 16000;
constexpr float kHurry = 17000;
constexpr float kRun = 20000;

// A steep bank pushes a man aside rather than up. His slot undoes that, so he would slide down into the bank.
void KeepToSlot(Body& man) {
  constexpr float kDeepestFooting = 0.2f;
  Object& self = man.Self();
  self.SetLocalPosition({0, self.LocalPosition().y, 0});
  const Vec3 ground = OnGround(self.Position());
  // Sinking a little is tolerated: with the ground at 3.0 a man at 2.85 is left alone, and one at
  // 2.7 is lifted.
  if (self.Position().y >= ground.y - kDeepestFooting) return;
  self.SetPosition(ground);
  // Without this his downward speed would carry him under again in the next step.
  man.SetVelocity(kZero);
}

}  // namespace

// Callers use the result unchecked, so one of the two brains must be set before anything here
// runs.
Ref<FootBrain> SoldierMotor::Brain() const {
  return FromOfficerAI ? Ref<FootBrain>(FromOfficerAI) : Ref<FootBrain>(FromSoldierAI);
}

void SoldierMotor::Opmode0() {
  Opmode = SoldierOpmode::kIdle;
  TurnIdly();
  steps_since_aim_ = 0;
}

void SoldierMotor::Opmode1() {
  // The mode is set before aiming because Destination() chooses by it. Aiming may at once change
  // it to kAtPost, if he defends a post and stands within 2 m of it.
  Opmode = SoldierOpmode::kFollow;
  AimAtDestination();
  steps_since_aim_ = 0;
}

void SoldierMotor::Opmode2() { Opmode = SoldierOpmode::kFire; }

void SoldierMotor::Opmode3() {
  Opmode = SoldierOpmode::kAdvance;
  steps_since_aim_ = std::max(steps_since_aim_, 0);  // a new order ends a detour
  AimAtDestination();
}

void SoldierMotor::Opmode4() { Opmode = SoldierOpmode::kManGun; }
void SoldierMotor::Opmode6() { Opmode = SoldierOpmode::kCutWood; }
void SoldierMotor::Opmode10() { Opmode = SoldierOpmode::kPanic; }

void SoldierMotor::StopAiming() {
  HumanAnimator->SetBool("Aim", false);
  if (!Officer) {
    HumanAnimator->SetBool("AimCrouching", false);
    Musket->SetLocalAngles(kCarriedWeaponAngles);
  }
  Aiming = false;
  // Facing a target can tilt him up or down. Keeping just his heading sets him upright again.
  Self().SetRotation(FromHeading(Self().Heading()));
  HoldSkiPoles(true);
}

void SoldierMotor::Jump() { HumanRigidBody->AddLocalForce(kUp * random::Float(11000, 12500)); }

void SoldierMotor::ManDefenses() { Defending = true; }

void SoldierMotor::Shout(const Clip* line) {
  if (line) MainAudioSource->PlayOnce(line);
}

void SoldierMotor::SetPresent(bool present) {
  SetEnabled(present);
  HumanAnimator->SetEnabled(present);
  SetSolid(present);
  if (Officer) return;
  for (const Ref<Speaker>& speaker : {MainAudioSource, MusketAudioSource, FootStepsSource})
    speaker->SetEnabled(present);
  Armature->SetShown(present);
  SoldierMesh->SetShown(present);
}

// Gravity goes together with the collider: a body that fell without one would drop through the
// ground. Corpses are stilled this way too.
void SoldierMotor::SetSolid(bool solid) {
  HumanRigidBody->SetGravity(solid);
  solid ? HumanRigidBody->WakeUp() : HumanRigidBody->Sleep();
  Self().Get<Collider>()->SetEnabled(solid);
}

void SoldierMotor::Started() {
  // Having a dry position from the start gives him somewhere to return to before he has recorded
  // another.
  RallyPoint = LastDryPosition = Position();
  MusketLoaded = true;
  TemperatureFactor = random::Float(0.75f, 1);
  Brain()->CountIn(Sector);
}

void SoldierMotor::SwitchedOn() {
  // He may be switched on more than once, and without this each time would add a second pair of
  // loops.
  StopAllLoops();
  StartLoop<&SoldierMotor::IdleSpeedTimer>();
  StartLoop<&SoldierMotor::ColdTimer>();
}

void SoldierMotor::Step() {
  // Measuring comes first because it refreshes last_position_, which the wading check below reads.
  Speed = MeasureSpeed();
  if (++steps_since_probe_ >= kStepsBetweenSlopeProbes) ProbeSlope();
  if (Dead) return;
  // Where the measuring found him: probing the slope moves nobody.
  if (last_position_.y < kDeepestWading) Self().SetPosition(AtHeight(last_position_, kDeepestWading));

  // The formation may have been broken up from outside.
  const bool in_ranks = InFormation && FromFormationMotor;
  const float pace = in_ranks ? FromFormationMotor->Speed : Speed;
  if (!Musician) SoundFootsteps(pace);
  // Men in ranks are carried by their slots and do not walk themselves. Firing is the exception,
  // since each must turn to his own target.
  if (!InFormation || Opmode == SoldierOpmode::kFire) Move();
  if (Opmode != SoldierOpmode::kCutWood) SwingAxe(false);
  HumanAnimator->SetFloat("WalkSpeed", Ski_Infantry ? 0 : pace / 2, walk_speed_);
  if (in_ranks) KeepToSlot(*HumanRigidBody);
  // This comes last because the weapon copies the rotation that Move() may just have changed.
  PointWeapon();
}

// A man wedged between trunks keeps a trace of velocity into them without going anywhere, and must read as
// stuck, or he never turns aside. A teleport, in turn, is no speed at all.
float SoldierMotor::MeasureSpeed() {
  const Vec3 position = Position();
  // The smaller value wins. A wedged man with a body speed of 0.8 who has not moved reads 0, and a
  // man teleported 50 m keeps the speed of his body. The first call measures from the origin and
  // is harmless for the same reason.
  const float moved = Distance(std::exchange(last_position_, position), position) / kStepTime;
  return std::min(HumanRigidBody->Speed(), moved);
}

void SoldierMotor::ProbeSlope() {
  steps_since_probe_ = 0;
  // Resetting before the early returns means that an idle man, or one with nothing beneath him,
  // counts as on level ground.
  SlopeAngle = kLevelSlope;
  SlopeFactor = 1;
  if (Opmode == SoldierOpmode::kIdle) return;
  const std::optional<RayHit> below = GroundUnder(Self());
  if (!below) return;
  if (below->Other->HasTag(tags::kTerrain) || below->Other->HasTag(tags::kEarthWorks)) {
    SlopeAngle = SlopeAngleOf(*below, Self());
    SlopeFactor = SlopeFactorOf(SlopeAngle);
  } else {
    // SlopeFactor stays 1 here, so on other objects the push is not weakened.
    SlopeAngle = 40;
  }
}

void SoldierMotor::SoundFootsteps(float pace) {
  Speaker& steps = *FootStepsSource;
  if (pace <= 0.1f) {
    if (steps.Volume > 0.01f) {
      // The sound fades by one full volume a second, rather than being cut off. At 2 m/s the
      // volume is 0.07, which takes about 0.06 s to fade.
      steps.Volume -= kStepTime;
    } else {
      steps.Stop();
    }
    return;
  }
  steps.Pitch = 0.4f + Clamp(pace * 0.25f, 0, 10);
  steps.Volume = 0.03f + Clamp(pace * 0.02f, 0, 10);
  if (!steps.IsPlaying()) steps.Play();
}

void SoldierMotor::Move() {
  switch (Opmode) {
    case SoldierOpmode::kIdle:
      return Stroll();
    case SoldierOpmode::kFollow:
      return Follow();
    case SoldierOpmode::kFire:
      return FaceTarget();
    case SoldierOpmode::kAdvance:
      return Advance();
    case SoldierOpmode::kManGun:
      return WalkToGun();
    case SoldierOpmode::kAtPost:
      return;
    case SoldierOpmode::kCutWood:
      return Chop();
    case SoldierOpmode::kPanic:
      AimEvery(kStepsBetweenAims);
      if (IsFartherThan(10)) Push(kRun);
      return;
  }
}

void SoldierMotor::Stroll() {
  TurnIdly();
  // Velocity is set outright, so gravity cannot build up, and the downward part holds him to the
  // ground. A SpeedCurrent of 100 gives 2 m/s.
  if (SpeedCurrent > 0) HumanRigidBody->SetVelocity(Self().Forward() * (SpeedCurrent * 0.02f) - Self().Up());
}

// His turning speed changes only now and then, so the turn it gives is kept. A speed of zero never turns him.
void SoldierMotor::TurnIdly() {
  // Written as a negation so that a speed that is not a number also means no turn.
  if (!(std::abs(RotationSpeed) > 0.15f)) return;
  if (RotationSpeed != idle_turn_speed_) {
    idle_turn_speed_ = RotationSpeed;
    // A RotationSpeed of 0.4 comes to 30 degrees a second, shared out over the steps.
    idle_turn_ = FromHeading(RotationSpeed * kStepTime * 75);
  }
  Self().SetRotation(idle_turn_ * Self().Rotation());
}

void SoldierMotor::Follow() {
  AimEvery(kStepsBetweenAims);
  if (Opmode != SoldierOpmode::kFollow) return;  // he has reached his post
  if (IsFartherThan(Defending ? 2 : 5)) {
    // On the way to dry land the slope counts three times, once here and twice in Push(): a factor
    // of 0.5 leaves an eighth of the force.
    Push(ReturningToDryLand ? kHurry * SlopeFactor : kMarch);
  } else if (ReturningToDryLand) {
    Opmode0();
  }
}

void SoldierMotor::FaceTarget() {
  const Ref<Object> target = Brain()->TargetMain;
  if (!target) return;
  const bool rider = tags::SideOfCavalry(target->GetTag()) != Side::kNone;
  // A rider is aimed at 1.25 above his position, along his own up axis.
  Self().Face(target->Position() + (rider ? target->Up() * 1.25f : kZero));
}

void SoldierMotor::Advance() {
  AimEvery(kStepsBetweenAims);
  // A charge has no stopping distance. Other men halt within 6 m and drop the objective, so that a
  // later advance without a new one heads for the waypoint.
  if (BayonetCharge && !Officer) {
    Push(kRun);
  } else if (IsFartherThan(6)) {
    Push(kMarch);
  } else {
    Opmode0();
    CommandObjective = nullptr;
  }
}

void SoldierMotor::WalkToGun() {
  AimEvery(Officer ? 45 : 60);
  if (IsFartherThan(kGunPostReach)) {
    if (!Officer || !OperatingMG) Push(kHurry);
  } else if (const Ref<Object> post = Brain()->CannonCrewPos; post && !Officer) {
    // At his post he turns as the post's parent is turned, not towards the post itself.
    Self().SetRotation(post->Parent()->Rotation());
  }
}

void SoldierMotor::Chop() {
  if (Officer || !RefSoldierCutTrees) return;
  SoldierCutTrees& work = *RefSoldierCutTrees;
  if (!work.TreeSelected) return SwingAxe(false);
  AimEvery(kStepsBetweenAims);
  const bool too_far = IsFartherThan(1.6f);
  // He chops between 0.6 and 1.6 m from the tree. At 2 m he is pushed forward, at 0.5 m backward,
  // and neither adds to AxeTime, which needs 20 seconds of swinging.
  const bool in_reach = !too_far && RelativePosMagnitudeSqr >= Squared(0.6f);
  SwingAxe(in_reach);
  if (!in_reach) return Push((too_far ? 15000 : -13000) * SlopeFactor);
  work.AxeTime += kStepTime;
  if (work.AxeTime >= 20) work.TreeFall();
}

void SoldierMotor::SwingAxe(bool swinging) {
  // Step() calls this for everyone who is not cutting wood, so the animator is told only of a
  // change.
  if (std::exchange(swinging_axe_, swinging) != swinging) HumanAnimator->SetBool("AxeSwing", swinging);
}

void SoldierMotor::Push(float force) {
  // The force is local, so he goes where he faces and must have been aimed first. A SlopeFactor of
  // 0.5 turns a march of 16000 into 4000, before the step time and SpeedMultiplier.
  HumanRigidBody->AddLocalForce(kForward * (kStepTime * Squared(SlopeFactor) * force * SpeedMultiplier));
}

Vec3 SoldierMotor::Destination() const {
  if (Opmode == SoldierOpmode::kFollow) {
    // A post to defend goes before dry land, and dry land before the player.
    return Defending ? DefendPosition : ReturningToDryLand ? LastDryPosition : PlayerMotor::Instance->PlayerPos;
  }
  if (Opmode == SoldierOpmode::kAdvance && CommandObjective) return CommandObjective->Position();
  return Opmode == SoldierOpmode::kPanic ? Brain()->RetreatPostion : Brain()->Waypoint;
}

void SoldierMotor::AimEvery(int steps) {
  // A negative count delays the next aim: from -60, an interval of 30 takes 90 calls. That is how
  // a detour lasts.
  if (++steps_since_aim_ < steps) return;
  steps_since_aim_ = 0;
  AimAtDestination();
}

void SoldierMotor::AimAtDestination() {
  // Height is left out, so every distance check is along the level. A man directly above or below
  // his goal counts as there.
  RelativePos = Level(Destination() - Position());
  RelativePosMagnitudeSqr = LengthSquared(RelativePos);
  if (Opmode == SoldierOpmode::kFollow && Defending && !IsFartherThan(2)) {
    Opmode = SoldierOpmode::kAtPost;
  } else {
    Self().FaceAlong(RelativePos);
  }
}

void SoldierMotor::PointWeapon() {
  if (Officer) {
    if (Aiming && !Artillerist) Pistol->SetRotation(FromHeading(1) * Self().Rotation());
  } else if (Aiming ? MusketLoaded : BayonetCharge) {
    Musket->SetRotation(Self().Rotation());
  }
}

// A skier has either his poles or his weapon in his hands.
void SoldierMotor::HoldSkiPoles(bool in_hands) {
  if (!Ski_Infantry) return;
  SkiPoleHandL->SetShown(in_hands);
  SkiPoleHandR->SetShown(in_hands);
  SkiPolesOnBack->SetShown(!in_hands);
  Musket->SetShown(!in_hands);
}

}  // namespace motti
