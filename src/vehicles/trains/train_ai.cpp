/*
 * Drives a train of the side opposed to the player's with two loops. The slow one, at random
 * intervals, starts the train, sets its steam or switches its direction; the fast one looks every
 * second whether it has strayed too far and turns it back. Both hold off while the player drives
 * or a return is under way.
 */
#include "vehicles/trains/train_ai.h"

#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "vehicles/trains/train_engine.h"

namespace motti {
namespace {

constexpr float kWakingRange = 600;  // of the player
constexpr float kReturnSeconds = 40;

}  // namespace

void TrainAI::Created() {
  if (RefTrainEngine->Faction != EnemyOf(PlayerSide())) return;
  StartPosition = Position();
  RefTrainEngine->ReversePower = true;
  StartLoop<&TrainAI::MainTimer>();
  StartLoop<&TrainAI::MainTimerFast>();
}

bool TrainAI::IsAtTheControls() const { return !RefTrainEngine->PlayerDriving && !ReturningToStartPosition; }

Loop TrainAI::MainTimer() {
  while (true) {
    co_await Seconds(static_cast<float>(random::Int(10, 60)));
    if (!IsAtTheControls()) continue;
    TrainEngine& engine = *RefTrainEngine;
    if (engine.TrainStarted) {
      // One time in four the steam is shut off and the train coasts.
      engine.SpeedControlAI = random::Chance(0.75f) ? random::Float(0, 0.7f) : 0;
      if (random::Chance(0.6f)) engine.ReversePower = !engine.ReversePower;
    } else if (random::Chance(0.5f) && Distance(Position(), PlayerMotor::Instance->PlayerPos) < kWakingRange) {
      engine.StartTrain();
    }
  }
}

Loop TrainAI::MainTimerFast() {
  while (true) {
    co_await Seconds(1);
    if (!IsAtTheControls() || Distance(Position(), StartPosition) <= RangeAllowedFromStartPos) continue;
    RefTrainEngine->ReversePower = !RefTrainEngine->ReversePower;
    // Without this the train, still out of range a second later, would be switched round again.
    ReturningToStartPosition = true;
    CallAfter<&TrainAI::StopReturningToStartPosition>(kReturnSeconds);
  }
}

void TrainAI::StopReturningToStartPosition() {
  ReturningToStartPosition = false;
  RefTrainEngine->SpeedControlAI = 0;
}

}  // namespace motti
