/*
 * Takes 25 health from an enemy soldier or an enemy player at each contact.
 */
#include "infantry/officers/rammer_tool_dmg_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "infantry/officers/officer_ai.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {

void RammerToolDmgCol::Hit(const Contact& contact) {
  constexpr int kDamage = 25;
  const Side enemy = EnemyOf(FromOfficerAI->Faction);
  if (contact.Other.HasTag(tags::Soldier(enemy))) {
    const bool killed = WoundSoldier(contact.Other, kDamage) == Casualty::kKilled;
    // A wound alone earns nothing: the skill grows for a kill, by a man whom the player commands.
    if (killed && FromOfficerAI->CommandedByPlayer) SkillManager::Instance->OfficerSaberCommandSkillGain();
  } else if (contact.Other.HasTag(tags::kPlayer) && PlayerSide() == enemy) {
    // Lowered before both updates, so that they work from the new figure.
    PlayerStats::Instance->Health -= kDamage;
    PlayerStats::Instance->HealthUpdate();
    GameMainUI::Instance->HealthUpdate();
  }
}

}  // namespace motti
