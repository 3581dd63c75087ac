// The orders down the left edge of the battle screen.
#pragma once

namespace motti {
struct Battle;

void AddSquadPanels(const Battle& battle);

}  // namespace motti
