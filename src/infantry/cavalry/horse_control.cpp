/*
 * Runs a horse in one of four states, which `Frame` tests in a fixed order: ridden by the player,
 * mounted by a cavalryman, dead, or loose. `MainTimer` draws the whims that `Push` and `Veer` turn
 * into motion, while `Step` measures the speed and the slope. `HorseDeath` makes the body inert,
 * hands a cavalryman on to his own motor, and leaves a corpse that is removed once it is out of
 * sight.
 */
#include "infantry/cavalry/horse_control.h"

#include "common/tags.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/slope.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "player/horse_manager.h"
#include "player/player_motor.h"
#include "player/skill_draw.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

constexpr float kDeepestWading = -2;
constexpr int kStepsBetweenSlopeProbes = 30;

}  // namespace

void HorseControl::HorseDeath() {
  if (Dead) return;
  Ref<Object>& on_offer = HorseManager::Instance->Activehorse;
  // A reference to the manager's own variable, so that the null below clears it there.
  const bool players = PlayerIsRiding || on_offer == Self();
  if (PlayerIsRiding) GameMainUI::Instance->DisountHorse();
  if (players) {
    on_offer = nullptr;
    GameMainUI::Instance->HorseUI->Hide();
  }

  Self().SetTag(tags::kCorpse);
  HorseAnimator->SetFloat("Speed", 0);
  HorseAnimator->Disable();
  HorseAudioSource->Stop();
  // `Mounted` has to be cleared, since `Frame` returns on it before it gets to `RollOver`. The
  // cavalryman counts as dead at once and is replaced on foot a second later.
  if (std::exchange(Mounted, false) && FromCavalryMotor) {
    FromCavalryMotor->Dead = true;
    CallAfter<&HorseControl::DelayHorseDeadOfficerSpawn>(1);
  }
  Dead = true;
  SetSolid(false);
  HorseRigidbody->SetKinematic(true);
  DestroyDelay();
}

// The slope counts twice: a `SlopeFactor` of 1.25 makes the push 1.5625 times as strong.
void HorseControl::Push(float force) {
  if (force != 0) HorseRigidbody->AddLocalForce(kForward * (force * Squared(SlopeFactor) * SpeedMultiplier));
}

// An urge of 0.15 or less is ignored. With `RotationSpeed` at 0.4, 2 degrees become 0.8.
void HorseControl::Veer(float degrees) {
  if (std::abs(RotationSpeed) > 0.15f) {
    Self().SetRotation(veer_.Of(Vec3(0, RotationSpeed * degrees, 0)) * Self().Rotation());
  }
}

bool HorseControl::StayAfloat() {
  if (Position().y >= kDeepestWading) return false;
  Self().SetPosition(AtHeight(Position(), kDeepestWading));
  return true;
}

void HorseControl::SoundHooves(float pitch, float volume) {
  HorseAudioSource->Pitch = pitch;
  HorseAudioSource->Volume = volume;
  if (!HorseAudioSource->IsPlaying()) HorseAudioSource->Play();
}

void HorseControl::SetSolid(bool solid) {
  HorseRigidbody->SetGravity(solid);
  solid ? HorseRigidbody->WakeUp() : HorseRigidbody->Sleep();
  HorseBodyCol->SetEnabled(solid);
  HorseFeetCol->SetEnabled(solid);
}

void HorseControl::Started() {
  Health = HorseHealth;
  // Kept so that `TrainPlayer` can work from them each time, and a new gain does not pile up on an
  // earlier one.
  HorseStartAttitude = HorseAttitude;
  HorseStartSpeed = HorseSpeed;
  StartLoop<&HorseControl::MainTimer>();
}

void HorseControl::Step() {
  if (Dead) return;
  WatchSpur();
  Speed = HorseRigidbody->Speed();
  ShowGait();
  if (++steps_since_probe_ < kStepsBetweenSlopeProbes) return;
  steps_since_probe_ = 0;
  if (const std::optional<RayHit> ground = GroundUnder(Self())) {
    SlopeAngle = SlopeAngleOf(*ground, Self());
    SlopeFactor = SlopeFactorOf(SlopeAngle);
  }
}

void HorseControl::Frame() {
  if (PlayerIsRiding) return CarryPlayer();
  if (Mounted) return;
  if (Dead) return RollOver();
  Push(kFrameTime * 250000 * SpeedFactor * HorseAttitude);
  Veer(HorseAttitude * kFrameTime * 75);
}

Loop HorseControl::MainTimer() {
  while (true) {
    co_await Seconds(random::Float(1, 4));
    RotationSpeed = random::Chance(0.4f) ? random::Float(-0.6f, 0.6f) * RotationSpeedFactor : 0;
    // Zero in six draws out of ten on average, and a loose horse then stands still.
    SpeedFactor = random::Chance(0.4f) ? random::Float(0.9f, 1) : 0;
    if (PlayerIsRiding) TrainPlayer();
  }
}

void HorseControl::TrainPlayer() {
  const SkillManager& skills = *SkillManager::Instance;
  // Riding speed is drawn for only when horse control has gained nothing. A `HorseControl` skill
  // of 100 puts the attitude 0.15 below its start.
  if (DrawSkillGain({{&SkillManager::HorseControl, 0.125f, "Horse Control+"}})) {
    HorseAttitude = HorseStartAttitude - 0.0015f * skills.HorseControl;
  } else if (PlayerMotor::Instance->v > 0.1f &&
             DrawSkillGain({{&SkillManager::RidingSpeed, 0.125f, "Riding Speed+"}})) {
    HorseSpeed = HorseStartSpeed + 0.002f * skills.RidingSpeed;
  }
}

void HorseControl::WatchSpur() {
  if (Mounted && !MountedPlayerIdle) {
    // `Step` comes here again and again, and must not start a second wait while one is running. An
    // attitude of 0.5 gives a wait of 4 to 9 seconds.
    if (IsPending<&HorseControl::MountedIdle>()) return;
    CallAfter<&HorseControl::MountedIdle>(random::Float(5, 10) - 2 * HorseAttitude);
  } else if (PlayerMotor::Instance->v > 0) {
    MountedPlayerIdle = false;
    Cancel<&HorseControl::MountedIdle>();
  }
}

void HorseControl::MountedIdle() { MountedPlayerIdle = true; }

void HorseControl::ShowGait() {
  const float turning = std::abs(RotationSpeed);
  HorseAnimator->SetFloat("Speed", PlayerIsRiding ? (Speed + turning) * 0.06f : Speed * 0.4f + turning, gait_speed_);
  // True just when the player has mounted or dismounted, as `AudioPrioritySet` holds the previous
  // step's answer.
  if (std::exchange(AudioPrioritySet, PlayerIsRiding) != PlayerIsRiding) {
    HorseAudioSource->Priority = PlayerIsRiding ? 125 : 255;
    HorseAudioSource->Stop();
  }
  if (!PlayerIsRiding) return;
  const float pace = Speed * 0.03f;
  const bool moving = Speed > 0.01f;
  // The pitch is 0.6 at 10 m/s. It stays at 0.4 below about 3.3 m/s and at 1 above about 23.
  SoundHooves(pace < 0.1f ? 0.4f : std::min(pace, 0.7f) + 0.3f, moving ? std::min(Speed * 0.4f, 1.6f) + 0.3f : 0);
}

void HorseControl::CarryPlayer() {
  const PlayerMotor& rider = *PlayerMotor::Instance;
  const float urge = SpeedFactor * HorseAttitude;
  const float veer = HorseAttitude * kFrameTime * 25;
  Push(kFrameTime * 100000 * urge * HorseSpeed * random::Float(-1, 1));
  Veer(veer);
  Push(kFrameTime * (rider.v >= 0 ? 400000 : 300000) * rider.v * HorseSpeed);
  // Read after the veer, so that its turn is kept. The roll is set outright, not added to, so the
  // horse is upright again when `h` is 0.
  const Vec3 angles = Self().Angles();
  Self().SetAngles({angles.x, angles.y + rider.h * kFrameTime * 100, -6 * rider.h});
  if (MountedPlayerIdle) {
    Push(kFrameTime * 375000 * urge);
    Veer(veer);
  }
  // Set last, so deep water slows the pushes of the next frame.
  SpeedMultiplier = StayAfloat() ? 0.1f : 1;
}

void HorseControl::RollOver() {
  constexpr float kOnItsSide = 80;
  const Vec3 angles = Self().Angles();
  const float roll = AngleDifference(0, angles.z);
  // It falls to the side it leans to: a roll of -6 goes on to -80, and an upright horse goes to
  // 80, at 80 degrees a second.
  if (std::abs(roll) < kOnItsSide)
    Self().SetAngles({angles.x, angles.y, roll + (roll < -0.01f ? -80 : 80) * kFrameTime});
}

void HorseControl::DelayHorseDeadOfficerSpawn() {
  if (FromCavalryMotor) FromCavalryMotor->HorseDeadOfficerSpawn();
}

void HorseControl::DestroyDelay() { CallAfter<&HorseControl::DestroyCorpseIfInvisible>(random::Int(120, 180)); }

// A corpse in view gets another two to three minutes before the next look.
void HorseControl::DestroyCorpseIfInvisible() {
  Self().GetInChildren<ModelView>()->IsDrawn() ? DestroyDelay() : Self().Destroy();
}

}  // namespace motti
