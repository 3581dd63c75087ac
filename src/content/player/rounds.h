// What hand weapons fire, and the mine that the player plants.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Bullets of every kind end up in the same two pools, so there is only the one.
extern const Template kBullet;

extern const Template kAntiTankBullet;
extern const Template kPanzerfaustRocket60, kPanzerschreckRocket;
extern const Template kSignalFlare;
extern const Template kPlantedMine;
extern const Template kAntiPersonnelMine;  // for a map to lay
// What falls on a deserter.
extern const Template kBoundaryShell;

}  // namespace motti::templates
