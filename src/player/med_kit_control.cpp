/*
 * Looks for the player every two seconds from a loop begun at the start, and refills him when he
 * is on foot, near and hurt. A refill sets HealthCooldown, which blocks further ones until a
 * delayed call clears it after 60 seconds.
 */
#include "player/med_kit_control.h"

#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

constexpr int kFullHealth = 100;

}  // namespace

void MedKitControl::Started() { StartLoop<&MedKitControl::MainTimer>(); }

Loop MedKitControl::MainTimer() {
  while (true) {
    // The wait comes first, so the first look is two seconds after the start.
    co_await Seconds(2);
    CheckPlayerNear();
  }
}

void MedKitControl::CheckPlayerNear() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  PlayerStats& stats = *PlayerStats::Instance;
  if (HealthCooldown || player.Flying || player.DrivingTank) return;
  // Squares are compared, so no root is needed; a distance of exactly 3 is too far. Health above
  // 100, which HospitalManager can give, is left alone and does not use up the kit.
  if (DistanceSquared(Position(), player.PlayerPos) >= Squared(3) || stats.Health >= kFullHealth) return;
  stats.HealthBoost = true;
  stats.Health = kFullHealth;
  stats.HealthUpdate();
  HealthCooldown = true;
  CallAfter<&MedKitControl::HealthCooldownReset>(60);
  QuickTextUI::Instance->SetHeadlineText("Health Regained");
}

}  // namespace motti
