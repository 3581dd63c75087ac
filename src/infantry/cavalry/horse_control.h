// A horse, with its hit points and a will of its own. It moves itself under the player and when riderless; a
// cavalryman's body moves it for him.
#pragma once

#include "platform/animation/animator.h"
#include "platform/core/core.h"
#include "platform/core/kept_turn.h"

namespace motti {

class CavalryMotor;

class HorseControl final : public Component {
 public:
  // Does nothing to a dead horse.
  void HorseDeath();

  // What a rider does with it. The slope and `SpeedMultiplier` scale the push, and its urge to turn the degrees.
  void Push(float force);
  void Veer(float degrees);
  // Lifts it out of deep water, and tells whether it had to.
  bool StayAfloat();
  void SoundHooves(float pitch, float volume);
  void SetSolid(bool solid);

  Ref<CavalryMotor> FromCavalryMotor;  // its cavalryman, if it has one
  bool PlayerIsRiding = false;
  bool Mounted = false;  // by the player or a cavalryman
  bool Dead = false;
  float Health = 0;
  float HorseHealth = 100;  // what it starts with

  // The player's skills calm it and speed it up, from the values it started with.
  float HorseAttitude = 0;
  float HorseSpeed = 1;
  float HorseStartAttitude = 0;
  float HorseStartSpeed = 0;

  // Its own urge to turn and to walk, drawn afresh every few seconds.
  float RotationSpeed = 0;
  float RotationSpeedFactor = 1;
  float SpeedFactor = 0;
  bool MountedPlayerIdle = false;  // left without the spur, it walks on by itself

  float Speed = 0;  // measured, m/s
  float SpeedMultiplier = 1;
  float SlopeAngle = 90;
  float SlopeFactor = 1;

  // Its parts.
  Ref<Body> HorseRigidbody;
  Ref<Animator> HorseAnimator;
  Ref<Collider> HorseBodyCol;
  Ref<Collider> HorseFeetCol;
  Ref<Object> BloodSplatterParticles;
  Ref<Speaker> HorseAudioSource;
  bool AudioPrioritySet = false;

 private:
  void Started() override;
  void Step() override;
  void Frame() override;
  Loop MainTimer();

  void TrainPlayer();
  void WatchSpur();
  void MountedIdle();
  void ShowGait();
  void CarryPlayer();
  void RollOver();
  void DelayHorseDeadOfficerSpawn();
  void DestroyDelay();
  void DestroyCorpseIfInvisible();

  int steps_since_probe_ = 0;
  Animator::Slot gait_speed_;  // of HorseAnimator
  KeptTurn veer_;              // a step's, which holds while the speed and the attitude do
};

}  // namespace motti
