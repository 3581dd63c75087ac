// What guns, mortars and launchers fire, and what every bursting round is made of.
#pragma once

#include <optional>

#include "platform/core/core.h"

namespace motti {

class Munition;
class RocketProjectile;

// Gives a round its body, and the burst, smoke and splash of a shell.
void MakeMunition(Munition& munition, float mass);

struct RocketBuild {
  float Force = 0;
  float BurnTime = 0;
  float Inaccuracy = 0;
  float Drag = 0;
  float Mass = 2;
  std::optional<float> FuseTime;  // or that of the artillery's launchers
  float Tail = 0.5f;              // how far behind its origin the flame comes out
};

RocketProjectile& MakeRocket(Object& root, const Model& look, const RocketBuild& build);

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
