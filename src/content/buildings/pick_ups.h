// Things for the player to pick up: finds, and the daily output of a building.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DestructionControl;
class ResFoundControl;

enum class Goods { kWood, kOil, kCloth, kIron, kCoal, kTobacco, kDispatches, kMail };

// A one-time find, which is there with that chance.
ResFoundControl& AddFind(Object& parent, Goods goods, Vec3 local_position, float chance = 0.3f);
// Stocked twice a day while the building stands.
ResFoundControl& AddDailyStock(DestructionControl& building, Goods goods, Vec3 local_position);

}  // namespace motti
