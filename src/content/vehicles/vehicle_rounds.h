// What the land vehicles fire.
#pragma once

#include "content/artillery/rounds.h"

namespace motti {

namespace templates {

extern const Template kTankRound;
extern const Template kRampRocket;
// Burning oil from a flamethrower.
extern const Template kFlamesOnGround;

}  // namespace templates
}  // namespace motti
