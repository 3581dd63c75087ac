// Work, and the buildings that make a sound.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kAxeChop;
extern const Clip kTreeFall;
extern const Clip kHammering;
extern const Clip kBuildingCollapse;
extern const Clip kOilWellPump;    // loop
extern const Clip kFactoryHum;     // loop
extern const Clip kWindmillSails;  // loop
extern const Clip kChurchBellLong;
extern const Clip kChurchBellShort;

}  // namespace motti::clips
