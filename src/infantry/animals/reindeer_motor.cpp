/*
 * Runs two loops side by side: IdleSpeedTimer draws a speed and a turn for each round of one to
 * MotorTimerSeconds seconds, and UpdateOpmode applies them about thirty times a second. They share
 * Opmode, SpeedCurrent and RotationSpeed. Start sets the mode and restarts both, and Deactivate
 * ends both until the next Start.
 */
#include "infantry/animals/reindeer_motor.h"

#include "infantry/animals/reindeer_control.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"

namespace motti {

void ReindeerMotor::StartOpmode0() { Start(ReindeerOpmode::kWander); }
void ReindeerMotor::StartOpmode1() { Start(ReindeerOpmode::kApproach); }

void ReindeerMotor::Deactivate() {
  StopAllLoops();
  ReindeerAnimator->SetFloat("Speed", 0);
  RefReindeerControl->ReindeerAudioSource->Stop();
}

void ReindeerMotor::Start(ReindeerOpmode mode) {
  Opmode = mode;
  RestartLoop<&ReindeerMotor::IdleSpeedTimer>();
  RestartLoop<&ReindeerMotor::UpdateOpmode>();
}

Loop ReindeerMotor::UpdateOpmode() {
  while (true) {
    co_await Seconds(0.033f);
    if (Opmode == ReindeerOpmode::kApproach) {
      Approach();
    } else {
      TurnIdly();
      Walk(0.02f);
    }
  }
}

void ReindeerMotor::Approach() {
  const Vec3 to_player = Level(PlayerMotor::Instance->PlayerPos - Position());
  Self().FaceAlong(to_player);
  if (Length(to_player) > 4) return Walk(0.05f);
  // Drawn every 0.033 seconds while the player is within 4 metres, so it loses interest after
  // about 3.3 seconds on average.
  if (random::Chance(0.01f)) return StartOpmode0();
  ReindeerRigidBody->SetVelocity(kZero);
  TurnIdly();
  ReindeerAnimator->SetFloat("Speed", 0);
}

void ReindeerMotor::TurnIdly() { Self().Turn({0, RotationSpeed * kFrameTime * 100, 0}); }

void ReindeerMotor::Walk(float scale) {
  // The downward part presses it to the ground. A speed of 80 at scale 0.02 and the default factor
  // gives 1.6 forward.
  ReindeerRigidBody->SetVelocity(Self().Forward() * (SpeedCurrent * BaseSpeedFactor * scale) - Self().Up());
}

Loop ReindeerMotor::IdleSpeedTimer() {
  while (true) {
    co_await Seconds(random::Float(1, MotorTimerSeconds));
    SpeedCurrent = random::Float(SpeedMinPct, SpeedMax);
    if (Opmode == ReindeerOpmode::kApproach) {
      RotationSpeed = random::Float(-0.8f, 0.8f) * RotationSpeedFactor;
    } else {
      // Has to follow the draw of SpeedCurrent, which it may set back to 0 for a round of
      // standing.
      DrawWandering();
    }
    ReindeerAnimator->SetFloat("Speed", SpeedCurrent * 0.07f);
  }
}

void ReindeerMotor::DrawWandering() {
  Speaker& grunts = *RefReindeerControl->ReindeerAudioSource;
  if (!random::Chance(MoveActivity)) {
    SpeedCurrent = 0;
    grunts.Stop();
  } else if (!grunts.IsPlaying()) {
    grunts.Play();
  }
  RotationSpeed = random::Chance(0.4f) ? random::Float(-0.6f, 0.6f) * RotationSpeedFactor : 0;
}

}  // namespace motti
