// What the land vehicles and the armoured train fire.
#pragma once

#include "platform/core/core.h"

namespace motti {

class Munition;

// Gives a round its body, and the burst, smoke and splash of a shell.
void MakeMunition(Munition& munition, float mass);

namespace templates {

extern const Template kShellBlast;
extern const Template kTankRound;
extern const Template kRampRocket;
// Burning oil from a flamethrower.
extern const Template kFlamesOnGround;

}  // namespace templates
}  // namespace motti
