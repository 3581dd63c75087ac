/*
 * Books a kill for or against the player by comparing the victim's side with his own, and picks
 * the message for a wound or a kill. Counting and telling are separate, so a caller combines
 * TallyKill with the message it wants.
 */
#include "player/kill_credit.h"

#include "player/player_stats.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/quick_text_ui.h"

namespace motti {

bool IsPlayersEnemy(Side side) { return side == EnemyOf(PlayerSide()); }

bool TallyKill(Side victim) {
  PlayerStats& stats = *PlayerStats::Instance;
  GameManager& game = *GameManager::Instance;
  // A friendly kill raises its own two counters and leaves the streak as it is.
  if (!IsPlayersEnemy(victim)) {
    ++stats.FriendlyKills;
    ++game.TotalFriendlyKills;
    return false;
  }
  ++stats.Kills;
  ++stats.KillStreak;
  ++game.TotalKills;
  return true;
}

// The wording follows the victim's side, not whether he was an enemy; a side other than kFinnish
// reads as Soviet.
void ShowSoldierWounded(Side victim) {
  if (victim == Side::kFinnish) {
    ShowText("Axis Soldier Wounded!", "Раненый финский солдат!");
  } else {
    ShowText("Soviet Soldier Wounded!", "Советский солдат ранен!");
  }
}

// Goes straight to QuickTextUI with one text, where the others hand ShowText an English and a
// Russian one.
void ShowWoundedInEnglish(Side victim) {
  QuickTextUI::Instance->SetText(victim == Side::kFinnish ? "Axis Soldier Wounded!" : "Soviet Soldier Wounded!");
}

void ShowSoldierKilled(Side victim) {
  if (victim == Side::kFinnish) {
    ShowText("Axis Soldier Killed!", "Финский солдат убит!");
  } else {
    ShowText("Soviet Soldier Killed!", "Советский солдат убит!");
  }
}

void ShowOfficerKilled(Side victim) {
  if (victim == Side::kFinnish) {
    ShowText("Axis High Rank Officer Killed!", "Финский офицер убит!");
  } else {
    ShowText("Soviet High Rank Officer Killed!", "Советский офицер убит!");
  }
}

}  // namespace motti
