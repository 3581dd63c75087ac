/*
 * Deals 50 to a soldier of either side who enters the trigger and ignores everything else. A wound
 * brings only a message, while a kill is also followed a second later by a reward or a penalty,
 * depending on his side.
 */
#include "player/weapons/musket_melee_attack_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "player/kill_credit.h"
#include "player/skill_manager.h"
#include "player/weapons/wounds.h"

namespace motti {

void MusketMeleeAttackCol::Entered(Object& other) {
  const Side side = tags::SideOfSoldier(other.GetTag());
  if (side == Side::kNone) return;
  const Casualty casualty = WoundSoldier(other, 50);
  if (casualty == Casualty::kWounded) ShowWoundedInEnglish(side);
  if (casualty != Casualty::kKilled) return;
  ShowFragmentCasualty(side, casualty);
  IsPlayersEnemy(side) ? CallAfter<&MusketMeleeAttackCol::SkillGain>(1)
                       : CallAfter<&MusketMeleeAttackCol::NegativeSkillGain>(1);
}

void MusketMeleeAttackCol::SkillGain() { RewardBlow(&SkillManager::Musket, "Musket skill+"); }

void MusketMeleeAttackCol::NegativeSkillGain() { PunishBlow(); }

}  // namespace motti
