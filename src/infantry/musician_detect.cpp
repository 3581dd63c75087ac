/*
 * Sets one flag on whoever crosses the trigger: a soldier's own brain or the player's shared
 * stats. Men of the other side match neither branch and are left alone.
 */
#include "infantry/musician_detect.h"

#include "common/tags.h"
#include "infantry/soldier_ai.h"
#include "player/player_stats.h"
#include "shell/game_manager.h"

namespace motti {

void MusicianDetect::SetMusicianNear(Object& listener, bool near) const {
  const Side side = SideOf(FromSoldierAI->Soviet);
  if (listener.HasTag(tags::Soldier(side))) {
    if (const Ref<SoldierAI> brain = listener.Get<SoldierAI>()) brain->MusicianNear = near;
  } else if (listener.HasTag(tags::kPlayer) && PlayerSide() == side) {
    PlayerStats::Instance->MusicianNear = near;
  }
}

}  // namespace motti
