#pragma once

namespace motti {

struct Battle;

// The frame of the battle screen: the sticks, the player's vitals, the message lines and the overlays.
void AddHud(const Battle& battle);

}  // namespace motti
