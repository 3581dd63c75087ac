#pragma once

namespace motti {

class Object;
struct Battle;

// The frame of the battle screen: the sticks, the player's vitals, the message lines and the overlays.
void AddHud(const Battle& battle);
// After the fade, which they lie over.
void AddMessageLines(const Battle& battle, Object& fade);

}  // namespace motti
