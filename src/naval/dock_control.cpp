/*
 * Turns the spawn point a quarter circle about the vertical at the start if the flag is set.
 */
#include "naval/dock_control.h"

namespace motti {

void DockControl::Started() {
  if (InverseSpawnDirection) ShipSpawnPos->SetLocalAngles({0, 90, 0});
}

}  // namespace motti
