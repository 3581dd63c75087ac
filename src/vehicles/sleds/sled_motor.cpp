/*
 * Each frame measures the sled's speed first and then uses it for gait, spray, sound and steering.
 * Driving needs a rider and hitched reindeer; without a rider only an audible sled makes sounds.
 * The stick values come from PlayerMotor and the number of pulling reindeer from SledControl.
 */
#include "vehicles/sleds/sled_motor.h"

#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/emitter.h"
#include "player/player_motor.h"
#include "vehicles/sleds/sled_control.h"
#include "vehicles/sleds/sled_manager.h"

namespace motti {
namespace {

constexpr float kStandstill = 0.1f;  // m/s
constexpr float kPullPerReindeer = 2000;
constexpr float kReverseShare = 0.65f;

}  // namespace

void SledMotor::Frame() {
  SledControl& sled = *FromSledControl;
  // A negative count is put back to zero, and the speed is not measured in that frame.
  if (sled.DogsAttached < 0) {
    sled.DogsAttached = 0;
  } else {
    MeasureSpeed();
  }
  if (sled.PlayerRiding) {
    Drive();
  } else if (Opmode == SledOpmode::kAudible) {
    DogBreathing->Pitch = Clamp(SledSpeed * 0.03f + 1, 1, 1.4f);
    SoundRunners(Clamp(SledSpeed * 0.05f + 0.9f, 0.9f, 1.5f), 0.6f);
  }
}

void SledMotor::MeasureSpeed() {
  SledSpeed = SledRigidbody->Speed();
  // Below the standstill limit the speed becomes exactly zero, which also brings the reindeer's
  // gait to rest.
  if (SledSpeed < kStandstill) {
    SledSpeed = 0;
    SledDrive->Stop();
  } else if (PlayerMotor::Instance->v < 0) {
    // The sign comes from the stick, not from the direction in which the body moves.
    SledSpeed = -SledSpeed;
  }
  for (const Ref<Animator>& reindeer : ReindeerAnimators) reindeer->SetFloat("Speed", SledSpeed * 0.6f);
}

void SledMotor::Drive() {
  if (random::Chance(0.3f)) {
    SledSnowParticlesL->Emit(RoundToInt(SledSpeed * 0.5f));
    SledSnowParticlesR->Emit(RoundToInt(SledSpeed * 0.5f));
  }
  if (SledManager::Instance->DogsAreFree) return DogBreathing->Stop();
  SoundRunners(Clamp(SledSpeed * 0.04f + 0.9f, 0.9f, 1.25f), 0.5f);

  const PlayerMotor& player = *PlayerMotor::Instance;
  // The turn grows with the body's speed, so a standing sled cannot be turned on the spot. At 5
  // m/s and full stick it turns 50 degrees a second.
  Self().SetRotation(FromHeading(player.h * kFrameTime * 10 * SledRigidbody->Speed()) * Self().Rotation());
  // With full stick, 6 reindeer and a frame of 0.02 s the force is 240; in reverse its size is 65
  // percent of that, 156. No reindeer means no pull.
  const float pull = player.v * kFrameTime * kPullPerReindeer * static_cast<float>(FromSledControl->DogsAttached);
  SledRigidbody->AddLocalForce(kForward * (player.v < 0 ? pull * kReverseShare : pull));
}

void SledMotor::SoundRunners(float pitch, float base_volume) {
  if (SledSpeed < kStandstill) return SledDrive->Stop();
  SledDrive->Pitch = pitch;
  SledDrive->Volume = Clamp(PlayerMotor::Instance->h * 0.2f + base_volume + SledSpeed * 0.05f, 0.6f, 1);
  if (!SledDrive->IsPlaying()) SledDrive->Play();
}

}  // namespace motti
