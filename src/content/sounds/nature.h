// Weather, fire, water and animals.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kWind;         // loop
extern const Clip kFireBurning;  // loop
extern const Clip kWaterSplash;
extern const Clip kHooves;             // loop; a gallop, which becomes a walk at a lower pitch
extern const Clip kReindeerBreathing;  // loop; a team in harness
extern const Clip kReindeerGrunts;     // loop; an animal at large

}  // namespace motti::clips
