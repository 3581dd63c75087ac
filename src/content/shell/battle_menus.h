#pragma once

namespace motti {

struct Battle;

// The menu, the statistics, the map and the fade. Call it last: they lie on top of all else.
void AddBattleMenus(const Battle& battle);

}  // namespace motti
