// The battle screen's panels for the land vehicles, the reindeer sled and the trains.
#pragma once

namespace motti {

struct Battle;

void AddVehiclePanels(const Battle& battle);

}  // namespace motti
