// A labourer's body. He wanders, standing still more often than not, or follows the player.
#pragma once

#include "platform/animation/animator.h"
#include "platform/core/core.h"
#include "platform/core/kept_turn.h"

namespace motti {

class HumanAI;

enum class LabourerOpmode { kWork = 0, kFollow = 1 };

class HumanMotor final : public Component {
 public:
  Ref<HumanAI> FromHumanAI;
  Ref<Animator> HumanAnimator;
  Ref<Body> HumanRigidBody;

  LabourerOpmode Opmode = LabourerOpmode::kWork;
  bool Dead = false;
  bool Talking = false;
  bool TalkingToHuman = false;  // rather than to the player, whom he would face
  Vec3 RallyPoint = kZero;      // where he started

  // A speed value of 100 is 2 m/s, and a turn rate of 1 is 100 degrees a second.
  float Speed = 0;  // measured, m/s
  float SpeedMinPct = 40;
  float SpeedMax = 100;
  float SpeedCurrent = 0;
  float MoveActivity = 0.3f;  // the chance that he walks in a round of wandering
  float RotationSpeed = 0;
  float RotationSpeedFactor = 1;
  float MotorTimerSeconds = 3;  // the longest round

  // Turning away from obstacles.
  bool FrontLCollision = false;
  bool FrontRCollision = false;
  bool TurningLeft = false;
  bool TurningRight = false;
  bool JustChangedDirection = false;
  bool LeftIfBothPositive = false;

 private:
  void Started() override;
  void Frame() override;
  Loop IdleSpeedTimer();
  void DrawPace();
  void AvoidObstacles();
  void DelayTurnReset();
  void Walk();

  Animator::Slot walk_speed_;  // of HumanAnimator
  KeptTurn turn_;              // a frame's, which holds while he turns at his drawn speed
};

}  // namespace motti
