// What the player sees beside a gun, a mortar, a rocket stand or a machine gun, and while he works it.
#pragma once

namespace motti {

struct Battle;

void AddGunPanels(const Battle& battle);

}  // namespace motti
