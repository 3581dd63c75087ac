/*
 * Keeps a row of rocket models in step with the count RocketsOnRamp, which also marks the border
 * between loaded and empty places. A launch hides the model just below that border, and a reload
 * shows the one just above it. The reload runs as a timer loop that stops itself.
 */
#include "artillery/launchers/rocket_ramp.h"

namespace motti {

void RocketRamp::Started() { RocketsOnRamp = Rockets.Count(); }

void RocketRamp::LaunchRocket(const Template* rocket) {
  // At least one rocket must be loaded, or the index falls to -1. With six loaded, the model at
  // index 5 goes and five remain.
  Object& loaded = *Rockets[RocketsOnRamp - 1];
  loaded.Hide();
  Rocket = Spawn(rocket, loaded.Position(), loaded.Rotation());
  --RocketsOnRamp;
}

void RocketRamp::BeginReload() {
  StartLoop<&RocketRamp::ReloadTimer>();
  Reloading = true;
}

Loop RocketRamp::ReloadTimer() {
  while (true) {
    co_await Seconds(1);
    ReloadRocket();
  }
}

void RocketRamp::ReloadRocket() {
  // The tick that finds the row full shows nothing and only ends the loop. Six empty tubes are
  // thus filled after six seconds, but Reloading is cleared on the seventh.
  if (RocketsOnRamp < Rockets.Count()) {
    Rockets[RocketsOnRamp++]->Show();
  } else {
    StopLoop<&RocketRamp::ReloadTimer>();
    Reloading = false;
  }
}

}  // namespace motti
