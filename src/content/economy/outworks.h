// What stands around a generated base: two bunkers towards the enemy, a shelter, an iron depot and its labourers.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class StrongpointControl;

struct Outworks {
  void HandTo(StrongpointControl& stronghold) const;

  List<Ref<Object>> Bunkers;
  Ref<Object> Shelter;
  Ref<Object> IronDepot;
};

// A child that settles on the ground when it starts. A tenant is spawned there, and goes his own way.
Object& AddPlot(Object& parent, std::string_view name, Vec3 position, float heading = 0,
                const Template* tenant = nullptr);

// Call it before the stronghold is made: the works must have found the ground by the time its garrison mans them.
Outworks AddOutworks(Object& base, Side holder);

}  // namespace motti
