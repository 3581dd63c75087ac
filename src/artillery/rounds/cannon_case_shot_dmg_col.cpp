/*
 * Wounds the soldiers who enter the spread of a case shot, by their distance from its centre.
 * CannonProjectile::Burst sets the flags that choose the damage and the player's report.
 */
#include "artillery/rounds/cannon_case_shot_dmg_col.h"

#include "artillery/blast.h"
#include "common/tags.h"

namespace motti {

void CannonCaseShotDmgCol::Entered(Object& other) {
  const Side victim = tags::SideOfSoldier(other.GetTag());
  if (victim == Side::kNone) return;
  const float distance = Distance(Position(), other.Position());
  // The heavy gun starts from six times the damage of the others, 1500 against 250.
  const Casualty casualty = WoundSoldier(other, BlastDamage(Gun42PounderType ? 1500 : 250, distance, 1, BlastRadius));
  if (ShotByPlayer) ShowFragmentCasualty(victim, casualty);
  // The player's report covers any outcome, but a voice is heard only for a death.
  if (casualty == Casualty::kKilled) VoiceCasualty(other, casualty);
}

}  // namespace motti
