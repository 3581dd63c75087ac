// The sixteen rails of a rocket truck.
#pragma once

#include "artillery/launchers/rocket_ramp.h"
#include "platform/core/core.h"

namespace motti {

class Bm13Control final : public RocketRamp {
 public:
  // Launches the next rocket, or starts reloading when the rails are empty. It does not fire while it reloads.
  void RocketFireCycle();
  void ReloadRockets();

  bool Firing = false;  // a salvo is under way
};

}  // namespace motti
