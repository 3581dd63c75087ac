// Ships: their engines, signals and gear.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kShipEngine;  // loop
extern const Clip kBowWave;     // loop
extern const Clip kHornLong;
extern const Clip kHornShort;
extern const Clip kHornDouble;
extern const Clip kShipsBellDouble;
extern const Clip kAnchorDrop;
extern const Clip kMineDrop;
extern const Clip kTowLine;
extern const Clip kShipSinking;

}  // namespace motti::clips
