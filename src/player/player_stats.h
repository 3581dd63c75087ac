// The player's health and counters. Whatever hurts or heals him changes `Health` and then calls HealthUpdate.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class PlayerStats final : public Singleton<PlayerStats> {
 public:
  // Shows the wound; at 0 or less he falls, leaves whatever he rides or mans, and is handed to the hospital.
  void HealthUpdate();
  // Out cold he can press nothing: the black screen takes every press until he wakes.
  static void SetOutCold(bool out_cold);
  // A death cry or a cry of pain, by his health.
  void CryOut() const;
  // Puts him on foot, out of whatever he rides or mans but a ship.
  static void LeaveEverySeat();

  int& SoldiersKilled(Side side) { return BySide(side, ConfederateSoldiersKilled, UnionSoldiersKilled); }

  int Health = 100;
  bool HealthBoost = false;  // set by a healer, so that the next update shows no wound
  bool PlayerIsDead = false;
  bool PlayerRevive = false;  // his men patch him up where he fell
  int Kills = 0;
  int KillStreak = 0;
  int FriendlyKills = 0;
  int Deaths = 0;
  int ConfederateSoldiersKilled = 0;  // by his bullets
  int UnionSoldiersKilled = 0;
  int StrongholdsConquered = 0;
  int OrdersCompleted = 0;
  Ref<Object> FlagBearerNear;
  bool MusicianNear = false;

 private:
  void Started() override;
  void FallUnconscious();
  bool RollRevival() const;
};

}  // namespace motti
