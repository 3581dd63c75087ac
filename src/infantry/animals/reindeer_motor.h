// A reindeer's body. It stands still until its brain first sends it to the player, and wanders afterwards.
#pragma once

#include "platform/core/core.h"

namespace motti {

class ReindeerControl;

enum class ReindeerOpmode { kWander = 0, kApproach = 1 };

class ReindeerMotor final : public Component {
 public:
  // These set `Opmode` to their number, and set it moving.
  void StartOpmode0();
  void StartOpmode1();
  // Leaves it standing.
  void Deactivate();

  Ref<ReindeerControl> RefReindeerControl;
  Ref<Body> ReindeerRigidBody;
  Ref<Animator> ReindeerAnimator;
  Ref<Collider> ReindeerCapsuleCollider;
  Ref<Collider> ReindeerSphereCollider;

  ReindeerOpmode Opmode = ReindeerOpmode::kWander;
  float SpeedMinPct = 60;
  float SpeedMax = 100;
  float SpeedCurrent = 0;
  float BaseSpeedFactor = 1;
  float MoveActivity = 0.3f;  // the chance that it walks in a round of wandering
  float RotationSpeed = 0;
  float RotationSpeedFactor = 1;
  float MotorTimerSeconds = 3;  // the longest round

 private:
  void Start(ReindeerOpmode mode);
  Loop UpdateOpmode();
  void Approach();
  void TurnIdly();
  void Walk(float scale);
  Loop IdleSpeedTimer();
  void DrawWandering();
};

}  // namespace motti
