/*
 * Adds live enemy soldiers, and the player if he is on the enemy's side, to the formation's
 * targets.
 */
#include "infantry/formations/formation_detect.h"

#include "common/tags.h"
#include "infantry/formations/formation_ai.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/targets.h"
#include "shell/game_manager.h"

namespace motti {

void FormationDetect::Entered(Object& other) {
  const Side enemy = BySide(FromFormationStats->Faction, Side::kSoviet, Side::kFinnish);
  if (other.HasTag(tags::Soldier(enemy)) ? IsLiveSoldier(other)
                                         : other.HasTag(tags::kPlayer) && PlayerSide() == enemy) {
    // The trigger comes on again and again and can meet the same man twice.
    FromFormationAI->Targets->AddOnce(other);
  }
}

}  // namespace motti
