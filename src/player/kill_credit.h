// What the player is told and credited with when a weapon of his wounds or kills a soldier of the given side.
#pragma once

#include "common/side.h"

namespace motti {

bool IsPlayersEnemy(Side side);

// Counts an enemy kill (kills, streak and career total) or a friendly one, and tells whether it was an enemy.
bool TallyKill(Side victim);

void ShowSoldierWounded(Side victim);
void ShowWoundedInEnglish(Side victim);
void ShowSoldierKilled(Side victim);
void ShowOfficerKilled(Side victim);

}  // namespace motti
