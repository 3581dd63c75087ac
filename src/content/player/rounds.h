// What hand weapons fire and throw.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Bullets of every kind end up in the same two pools, so there is only the one.
extern const Template kBullet;

// The soldiers' grenades.
extern const Template kHandGrenadeRains;
extern const Template kHandGrenadeKetchum;

}  // namespace motti::templates
