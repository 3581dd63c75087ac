// Landmarks and clutter that only the fixed maps have. Each has its origin on the ground.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

extern const Template kRailwayStation;  // its platform is on the +z side, 9 m from the track's middle line
extern const Template kWaterTower, kTelegraphPole, kTimberStack, kHaystack, kStores, kBoulder, kShatteredPine;

}  // namespace motti::templates
