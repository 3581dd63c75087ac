// The battle screen's panels for ships and docks.
#pragma once

namespace motti {

struct Battle;

// Adds ShipUI and DockUI with all that they show. The shipyards must exist already: their prices are printed.
void AddShipPanels(const Battle& battle);

}  // namespace motti
