/*
 * Every six seconds measures the distance to the player and acts on it: on leaving the 30 metre
 * range the motor stops, within 3 a carcass gives its meat, and from DisableRangeSqr on the animal
 * is hidden. The loop runs on the holder, so it goes on while the animal is hidden.
 */
#include "infantry/animals/reindeer_ctrl.h"

#include "economy/res_manager.h"
#include "infantry/animals/reindeer_control.h"
#include "infantry/animals/reindeer_motor.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/quick_text_ui.h"

namespace motti {

void ReindeerCTRL::SwitchedOn() { RestartLoop<&ReindeerCTRL::MainTimer>(); }

Loop ReindeerCTRL::MainTimer() {
  while (true) {
    co_await Seconds(6);
    CheckPlayerNear();
  }
}

void ReindeerCTRL::CheckPlayerNear() {
  DistanceToPlayerSqr = DistanceSquared(Reindeer->Position(), PlayerMotor::Instance->PlayerPos);
  const bool was_near = std::exchange(NearPlayer, DistanceToPlayerSqr < Squared(30));
  if (was_near && !NearPlayer) RefReindeerMotor->Deactivate();
  if (DistanceToPlayerSqr < Squared(3) && RefReindeerControl->Dead && RefReindeerControl->Meat > 0) GiveMeat();
  Disabled = DistanceToPlayerSqr >= DisableRangeSqr;
  Reindeer->SetShown(!Disabled);
}

void ReindeerCTRL::GiveMeat() {
  const int meat = std::exchange(RefReindeerControl->Meat, 0);
  ResManager::Instance->Meat += meat;
  QuickTextUI::Instance->SetColorText(fmt::format("Meat: {}", meat));
  PlayerStats& player = *PlayerStats::Instance;
  // A health of 60 becomes 80, while 61 gets nothing.
  if (player.Health <= 60) {
    player.Health += 20;
    player.HealthBoost = true;
    player.HealthUpdate();
  }
  float& warmth = PlayerMotor::Instance->PlayerTemperatureFactor;
  // A factor of 0.9 ends at 1, not 1.15.
  warmth = Clamp(warmth + 0.25f, 0.25f, 1);
  Self().Destroy();
}

}  // namespace motti
