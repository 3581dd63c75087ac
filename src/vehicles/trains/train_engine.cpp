/*
 * Works out the train's speed each frame from steam, friction and top speed, and rolls the
 * locomotive by it; the cars copy the result. A change of direction is settled before the new push
 * is added, and the end of the line is checked before moving. A loop of one second corrects the
 * heading and watches the driver. Once Destroyed is set, the loops stop and the speed is held at
 * 0.
 */
#include "vehicles/trains/train_engine.h"

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/render/emitter.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "vehicles/trains/train_manager.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

constexpr float kControlsReach = 2;
constexpr float kFootplateHeight = 0.5f;  // a driver below it has fallen off
constexpr float kFriction = 0.03f;        // the share of its speed lost in a second
constexpr float kHarmlessBump = 1;        // m/s
constexpr float kXpForWreck = 250;

}  // namespace

void TrainEngine::Created() { StartLoop<&TrainEngine::MainTimer>(); }

void TrainEngine::Frame() {
  SoundSteam();
  TrainAnimator->SetFloat("Speed", SpeedCurrent * 0.5f);
  if (!TrainStarted) return;
  const float throttle = PlayerDriving ? TrainManager::Instance->SteamSliderValue : SpeedControlAI;
  if (PlayerDriving && PlayerMotor::Instance->Position().y < Position().y + kFootplateHeight) {
    // This clears PlayerDriving, but the throttle was read above, so the slider still counts for
    // this frame.
    TrainUI::Instance->ExitTrain();
  }
  // The direction follows the sign of the speed, not the reverse switch. At 5 m/s with the steam
  // reversed, the train first slows through 0, and only below it are the rail points swapped. A
  // train without the player may halt at that moment.
  if (Reverse != (SpeedCurrent < 0)) {
    if (!PlayerDriving && random::Chance(0.4f)) TrainStarted = false;
    ChangeDirection();
  }
  Accelerate(throttle);
  // A wreck can still count as started, so the push just added is taken away before Roll.
  if (Destroyed) SpeedCurrent = 0;
  if (IsBackingOffTheLine()) StopAtRearEnd();
  Roll();
}

void TrainEngine::SoundSteam() {
  Speaker& steam = *SteamPuffAudioSource;
  const float speed = std::abs(SpeedCurrent);
  if (speed != 0) {
    // The two cases meet at 1.6 m/s, where 1.6 * 0.25 = 0.4; at 8 m/s the pitch is 2. The floor
    // also keeps SmokePuffTimer, which divides by the pitch, to waits of about 2.9 seconds at most
    // while the train moves.
    steam.Pitch = speed > 1.6f ? speed * 0.25f : 0.4f;
    if (!steam.IsPlaying()) steam.Play();
  } else if (!Destroyed) {
    steam.Stop();
  }
}

void TrainEngine::Accelerate(float throttle) {
  const float acceleration = throttle * kFrameTime * EnginePower * (ReversePower ? -0.5f : 0.5f);
  // At the limit the whole push is skipped, and friction brings the speed back under it. Below it,
  // the speed settles where push and friction balance: 0.3 m/s gained per second against a loss of
  // 0.03 of the speed gives 10 m/s.
  if (Reverse ? SpeedCurrent > -MaxSpeed : SpeedCurrent < MaxSpeed) SpeedCurrent += acceleration;
  SpeedCurrent -= SpeedCurrent * kFrameTime * kFriction;
}

void TrainEngine::StopAtRearEnd() {
  SpeedCurrent = 0;
  ReversePower = false;
}

Loop TrainEngine::MainTimer() {
  while (true) {
    co_await Seconds(1);
    if (PlayerDriving) {
      PlayerNearControls = Distance(PlayerMotor::Instance->Position(), BoardPos->Position()) <= kControlsReach;
      // Only the panel goes: the player still counts as the driver, and the steam keeps its
      // setting.
      if (!PlayerNearControls) TrainUI::Instance->OperateTrainUI->Hide();
    }
    if (TrainStarted) CourseCorrection();
    if (PlayerDriving && std::abs(SpeedCurrent) > 0.1f) PractiseDriving();
  }
}

// Called once per second of movement, so Locomotive rises about every 50 seconds on average, and
// Mechanic, tried only when that fails, about every 102. Both never rise in the same second.
void TrainEngine::PractiseDriving() {
  SkillManager& skills = *SkillManager::Instance;
  if (random::Chance(0.02f)) {
    skills.Locomotive += skills.SkillGain;
    QuickTextUI::Instance->SetText("Locomotive+");
  } else if (random::Chance(0.01f)) {
    skills.Mechanic += skills.SkillGain;
    QuickTextUI::Instance->SetText("Mechanic+");
  }
}

void TrainEngine::OperateTrain() {
  // The check for a pending loop keeps a second call from doubling the puffs.
  if (!Destroyed && !IsPending<&TrainEngine::SmokePuffTimer>()) StartLoop<&TrainEngine::SmokePuffTimer>();
}

void TrainEngine::ExitTrain() { StopLoop<&TrainEngine::SmokePuffTimer>(); }

Loop TrainEngine::SmokePuffTimer() {
  while (true) {
    // Worked out anew for each puff, so the smoke keeps time with the sound: at pitch 2 it comes
    // every 0.59 seconds.
    co_await Seconds(1.17f / SteamPuffAudioSource->Pitch);
    SteamSmokeParticles->Emit(25);
  }
}

void TrainEngine::UpdateHP() {
  if (HP <= 0) TrainDestroyed();
}

void TrainEngine::TrainDestroyed() {
  // Shells and collisions both lead here, and HP stays at or below 0 after the first time, so this
  // keeps the experience from being granted twice.
  if (Destroyed) return;
  Destroyed = true;
  SteamSmokeParticles->Self().Hide();
  DestroyedBlastParticles->Show();
  DestroyedParticles->Show();
  StopAllLoops();
  if (HitByPlayer) {
    SkillManager::Instance->Xp += kXpForWreck;
    SkillManager::Instance->UpdateRank();
  }
  // A wreck must not go on chuffing.
  SpeedCurrent = 0;
  SteamPuffAudioSource->Stop();
  // The crash would otherwise sound at the pitch of the last speed.
  SteamPuffAudioSource->Pitch = 1;
  SteamPuffAudioSource->PlayOnce(SoundClips::Instance->TrainCollision);
}

// The speed is signed, so a train rolling backwards passes as harmless too: it stops, with the
// steam set to back away. Above 1 m/s this train is wrecked, and with it the one struck, if the
// bumper's parent is a locomotive; a buffer stop has none.
void TrainEngine::TrainCollision(Object& targettrain) {
  if (SpeedCurrent <= kHarmlessBump) {
    SpeedCurrent = 0;
    ReversePower = true;
    return;
  }
  if (const Ref<Object> owner = targettrain.Parent()) {
    if (const auto struck = owner->Get<TrainEngine>()) struck->TrainDestroyed();
  }
  TrainDestroyed();
}

}  // namespace motti
