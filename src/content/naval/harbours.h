// Docks, naval strongholds, sea mines and floating loot.
#pragma once

#include "platform/core/core.h"

namespace motti {

namespace templates {

extern const Template kTorpedoMineCSA, kTorpedoMineUnion, kRubbleWood, kRubbleIron;
// A pier that runs along +z from its origin at the waterline, with its dock's water beyond its head.
extern const Template kDockCSN, kDockUnion;
// A harbour light on a rock, with the waters that it watches.
extern const Template kNavalStrongholdCSN, kNavalStrongholdUnion;

}  // namespace templates

// A ship that the navy counts, and that puts to sea by itself.
Object& LaunchShip(const Template& ship, Vec2 place, float heading);
// One that lies at anchor until the player takes it.
Object& BerthShip(const Template& ship, Vec2 place, float heading);

}  // namespace motti
