#pragma once

namespace motti {

struct Battle;

// The managers and panels of the airplanes and the balloon, and their lines in the registry.
void AddAircraft(const Battle& battle);

}  // namespace motti
