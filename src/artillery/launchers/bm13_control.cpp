/*
 * Launches one rocket for each call of RocketFireCycle, until a call that finds the rails empty
 * starts the reload.
 */
#include "artillery/launchers/bm13_control.h"

namespace motti {

void Bm13Control::RocketFireCycle() {
  if (RocketsOnRamp <= 0) {
    ReloadRockets();
  } else if (!Reloading) {
    Firing = true;
    LaunchRocket(RocketPrefab);
  }
}

void Bm13Control::ReloadRockets() {
  // Further calls on empty rails must not begin the reload again.
  if (Reloading) return;
  BeginReload();
  Firing = false;
}

}  // namespace motti
