/*
 * Asks IsLampTime every eight seconds, so a lamp may switch that much late.
 */
#include "terrain/light_control.h"

#include "terrain/day_night_cycle.h"

namespace motti {

void LightControl::SwitchedOn() { RestartLoop<&LightControl::MainTimer>(); }

Loop LightControl::MainTimer() {
  while (true) {
    co_await Seconds(8);
    LightObject->SetShown(IsLampTime());
  }
}

}  // namespace motti
