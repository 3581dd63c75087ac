// A horse, with its hit points and a will of its own. It moves itself under the player and when riderless; a
// cavalryman's body moves it for him.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryMotor;

class HorseControl final : public Component {
 public:
  void HorseDeath();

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
  bool MountedPlayerIdleInvoking = false;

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
};

}  // namespace motti
