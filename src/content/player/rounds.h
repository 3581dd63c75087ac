// What hand weapons fire.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Bullets of every kind end up in the same two pools, so there is only the one.
extern const Template kBullet;

extern const Template kAntiTankBullet;
extern const Template kPanzerfaustRocket60, kPanzerschreckRocket;
extern const Template kSignalFlare;
// What falls on a deserter.
extern const Template kBoundaryShell;

}  // namespace motti::templates
