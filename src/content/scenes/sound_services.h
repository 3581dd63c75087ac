// The sound managers of each kind of scene, with their speakers and clips. The Listener belongs to the cameras.
#pragma once

#include "common/side.h"

namespace motti {

// The music manager, which outlives its scene. Does nothing when there is one already.
void AddMusic();
// The music, and the wind of the scene behind the menu.
void AddMenuSound();
// The flat speakers, the footsteps and the three clip registries. The replies that only the player's own men give are
// in the language of his side.
void AddBattleSound(Side player);

}  // namespace motti
