// What the land vehicles and the armoured train fire.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kTankRound;
extern const Template kRampRocket;
// Burning oil from a flamethrower.
extern const Template kFlamesOnGround;

}  // namespace motti::templates
