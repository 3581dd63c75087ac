/*
 * Every two seconds tests whether the player is near, and now and then changes the motor's mode to
 * match.
 */
#include "infantry/animals/reindeer_ai.h"

#include "infantry/animals/reindeer_motor.h"
#include "player/player_motor.h"

namespace motti {

void ReindeerAI::SwitchedOn() { RestartLoop<&ReindeerAI::MainTimer>(); }

Loop ReindeerAI::MainTimer() {
  while (true) {
    co_await Seconds(2);
    CheckPlayerNear();
  }
}

void ReindeerAI::CheckPlayerNear() {
  constexpr float kHalfSquare = 8;
  ReindeerMotor& body = *RefReindeerMotor;
  const Vec3 apart = glm::abs(Position() - PlayerMotor::Instance->PlayerPos);
  PlayerNear = apart.x < kHalfSquare && apart.z < kHalfSquare;
  if (!PlayerNear) {
    // Only the mode changes here and no loop is started, so a reindeer that has not yet been set
    // moving stays still.
    if (random::Chance(0.2f)) body.Opmode = ReindeerOpmode::kWander;
  } else if (body.Opmode == ReindeerOpmode::kWander && random::Chance(0.2f)) {
    body.StartOpmode1();
  }
}

}  // namespace motti
