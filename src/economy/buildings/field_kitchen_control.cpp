/*
 * Every two seconds a timer measures the distance to the player. One who is in reach, on foot and
 * below full health is healed and warmed in a single step, and a flag then blocks the next meal
 * until a delayed call clears it.
 */
#include "economy/buildings/field_kitchen_control.h"

#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"

namespace motti {

namespace {

constexpr float kReach = 3;
constexpr int kFedHealth = 100;
constexpr float kMealWarmth = 0.4f;
constexpr float kCooldown = 60;

}  // namespace

void FieldKitchenControl::Started() { StartLoop<&FieldKitchenControl::MainTimer>(); }

Loop FieldKitchenControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    CheckPlayerNear();
  }
}

void FieldKitchenControl::CheckPlayerNear() {
  PlayerMotor& player = *PlayerMotor::Instance;
  // Returning here leaves PlayerNear at its last value, so it can be out of date during the
  // cooldown or while the player flies or drives.
  if (HealthCooldown || player.Flying || player.DrivingTank) return;
  PlayerNear = DistanceSquared(Position(), player.PlayerPos) < Squared(kReach);
  PlayerStats& stats = *PlayerStats::Instance;
  if (!PlayerNear || stats.Health >= kFedHealth) return;

  // A factor of 0.3 becomes 0.7, while 0.8 stops at 1; the lower bound gives even a negative
  // factor 0.4.
  player.PlayerTemperatureFactor = Clamp(player.PlayerTemperatureFactor + kMealWarmth, kMealWarmth, 1);
  stats.HealthBoost = true;
  stats.Health = kFedHealth;
  stats.HealthUpdate();
  GameMainUI::Instance->HealthUpdate();
  HealthCooldown = true;
  CallAfter<&FieldKitchenControl::HealthCooldownReset>(kCooldown);
  QuickTextUI::Instance->SetHeadlineText("Health Regained");
}

void FieldKitchenControl::HealthCooldownReset() { HealthCooldown = false; }

}  // namespace motti
