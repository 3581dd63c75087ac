/*
 * Launches one rocket a call, smoke or plain with even odds, and reloads an empty ramp.
 */
#include "artillery/launchers/nebelwerfer_control.h"

namespace motti {

void NebelwerferControl::RocketFireCycle() {
  if (RocketsOnRamp > 0) {
    LaunchRocket(random::Chance(0.5f) ? RocketPrefab : SmokeRocketPrefab);
  } else if (!Reloading) {
    BeginReload();
  }
}

}  // namespace motti
