/*
 * Adds to the rider's targets, once each, living soldiers and riders of the enemy side, and the
 * player if he fights for that side.
 */
#include "infantry/cavalry/cavalry_detect.h"

#include "common/tags.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/targets.h"
#include "shell/game_manager.h"

namespace motti {

void CavalryDetect::Entered(Object& other) {
  const Side enemy = EnemyOf(FromCavalryAI->Faction);
  const bool enemy_man = other.HasTag(tags::Soldier(enemy)) || other.HasTag(tags::Cavalry(enemy));
  if (enemy_man ? IsLiveMan(other) : other.HasTag(tags::kPlayer) && PlayerSide() == enemy) {
    FromCavalryAI->Targets->AddOnce(other);
  }
}

}  // namespace motti
