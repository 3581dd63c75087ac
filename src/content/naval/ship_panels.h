// The battle screen's panels for ships and docks.
#pragma once

#include "content/screens/theme.h"

namespace motti {

// Adds ShipUI and DockUI with all that they show. The shipyards must exist already: their prices are printed.
void AddShipPanels(theme::Piece hud);

}  // namespace motti
