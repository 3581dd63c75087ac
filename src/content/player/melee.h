// The edges of the player's weapons: hidden volumes that the rules show for the moment of a blow.
#pragma once

#include "platform/core/core.h"

namespace motti {

// Wires butt, bayonet and saber to the player's weapons, which must exist.
void AddPlayerEdges(Object& eyes);

}  // namespace motti
