// The battle screen's panels for the land vehicles, the reindeer sled and the trains.
#pragma once

#include "content/screens/theme.h"

namespace motti {

// Adds the three managers to `managers`, and their panels to the battle screen.
void AddLandVehicleServices(Object& managers, theme::Piece hud);

}  // namespace motti
