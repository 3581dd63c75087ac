// Six tubes of explosive and smoke rockets, mixed by chance.
#pragma once

#include "artillery/launchers/rocket_ramp.h"
#include "platform/core/core.h"

namespace motti {

class NebelwerferControl final : public RocketRamp {
 public:
  // Launches the next rocket, even while it reloads, or starts reloading when the tubes are empty.
  void RocketFireCycle();

  const Template* SmokeRocketPrefab = nullptr;
};

}  // namespace motti
