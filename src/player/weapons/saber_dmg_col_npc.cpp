/*
 * Deals 50 to the player if he is the owner's enemy, 100 to an enemy soldier, and nothing to
 * others. The player gains command skill only from a kill by an owner under his command.
 */
#include "player/weapons/saber_dmg_col_npc.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/officers/officer_ai.h"
#include "player/kill_credit.h"
#include "player/skill_manager.h"

namespace motti {

void SaberDmgColNPC::Hit(const Contact& contact) {
  const Object& other = contact.Other;
  // FromCavalryAI must be set when FromOfficerAI is empty, for it is then dereferenced.
  const UnitBrain& owner = FromOfficerAI ? static_cast<UnitBrain&>(*FromOfficerAI) : *FromCavalryAI;
  if (other.HasTag(tags::kPlayer)) {
    if (IsPlayersEnemy(owner.Faction)) WoundPlayer(50);
  } else if (other.HasTag(tags::Soldier(EnemyOf(owner.Faction)))) {
    if (WoundSoldier(other, 100) == Casualty::kKilled && owner.CommandedByPlayer) {
      SkillManager::Instance->OfficerSaberCommandSkillGain();
    }
  }
}

}  // namespace motti
