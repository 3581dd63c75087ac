// What guns, mortars and launchers fire, and what every bursting round is made of.
#pragma once

#include "platform/core/core.h"

namespace motti {

class Munition;

// Gives a round its body, and the burst, smoke and splash of a shell.
void MakeMunition(Munition& munition, float mass);

namespace templates {

extern const Template kShellBlast;
extern const Template kFieldShell, kHeavyShell;
extern const Template kLightFlakShell, kHeavyFlakShell;
extern const Template kCanisterBall;
extern const Template kBarrageShell;
extern const Template kMortarBomb, kCoehornBomb;
extern const Template kSalvoRocket, kSalvoSmokeRocket;
extern const Template kFinnishStandRocket, kSovietStandRocket;

}  // namespace templates
}  // namespace motti
