/*
 * A slow timer draws a speed and a turn rate at random intervals, and each frame applies them to
 * the body. In between, the two front collision flags are turned into a left or right turn that is
 * added to the drawn one. A labourer who follows the player is faced towards him instead, so the
 * turns do not affect his course.
 */
#include "economy/fields/human_motor.h"

#include "economy/fields/human_ai.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"

namespace motti {

namespace {

constexpr float kFollowDistance = 3;
constexpr float kMetresPerSpeedValue = 0.02f;
constexpr float kDegreesPerTurnValue = 100;

}  // namespace

void HumanMotor::Started() {
  RallyPoint = Position();
  StartLoop<&HumanMotor::IdleSpeedTimer>();
}

Loop HumanMotor::IdleSpeedTimer() {
  while (true) {
    co_await Seconds(random::Float(1, MotorTimerSeconds));
    DrawPace();
  }
}

void HumanMotor::DrawPace() {
  // The side to take when both are blocked flips in about 60% of the draws, so he does not always
  // turn the same way.
  if (random::Unit() > 0.4f) LeftIfBothPositive = !LeftIfBothPositive;
  if (Opmode == LabourerOpmode::kFollow) {
    RotationSpeed = random::Float(-0.8f, 0.8f) * RotationSpeedFactor;
    SpeedCurrent = random::Float(0.8f * SpeedMax, SpeedMax);
    // Reaching his base ends the following. The speed just drawn still holds until the next round.
    if (FromHumanAI->NearBase) Opmode = LabourerOpmode::kWork;
  } else {
    SpeedCurrent = random::Float(SpeedMinPct, SpeedMax);
    // With MoveActivity at 0.3, a draw of 0.5 stops him and one of 0.2 lets him walk, so he stands
    // in about 70% of the rounds.
    if (random::Unit() > MoveActivity) SpeedCurrent = 0;
    RotationSpeed = random::Unit() >= 0.6f ? random::Float(-0.6f, 0.6f) * RotationSpeedFactor : 0;
  }
}

// Speed is measured before the test for death, so it stays current for a dead labourer, though his
// animation is no longer updated.
void HumanMotor::Frame() {
  Speed = HumanRigidBody->Speed();
  if (Dead) return;
  if (!Talking) {
    AvoidObstacles();
    Walk();
  } else if (!TalkingToHuman) {
    Self().Face(PlayerMotor::Instance->PlayerPos);
  }
  HumanAnimator->SetFloat("WalkSpeed", Speed * 0.5f, walk_speed_);
}

void HumanMotor::AvoidObstacles() {
  // A turn lasts until the side that caused it is free: a block on the left causes a right turn,
  // and the reverse.
  if (!FrontLCollision) TurningRight = false;
  if (!FrontRCollision) TurningLeft = false;
  if (JustChangedDirection || (!FrontLCollision && !FrontRCollision)) return;
  const bool left = FrontLCollision && FrontRCollision ? LeftIfBothPositive : FrontRCollision;
  (left ? TurningLeft : TurningRight) = true;
  // For one second no new side is chosen, which keeps him from swinging to and fro in front of an
  // obstacle.
  JustChangedDirection = true;
  CallAfter<&HumanMotor::DelayTurnReset>(1);
}

void HumanMotor::DelayTurnReset() { JustChangedDirection = false; }

void HumanMotor::Walk() {
  Object& self = Self();
  if (Opmode == LabourerOpmode::kFollow) {
    const Vec3 to_player = Level(PlayerMotor::Instance->PlayerPos - Position());
    self.FaceAlong(to_player);
    // Close to the player he gets no new velocity, so he is not driven into him.
    if (Length(to_player) <= kFollowDistance) return;
  } else {
    float turn = RotationSpeed;
    // If both flags are set, the right turn wins.
    if (TurningRight || TurningLeft) turn += (TurningRight ? 1 : -1) * random::Float(0.3f, 0.6f);
    if (turn != 0) self.Turn(turn_.Of({0, turn * kFrameTime * kDegreesPerTurnValue, 0}));
  }
  // The downward part keeps his feet on the ground.
  HumanRigidBody->SetVelocity(self.Forward() * SpeedCurrent * kMetresPerSpeedValue - self.Up());
}

}  // namespace motti
