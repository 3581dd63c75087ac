// Tanks, trucks, motorcycles and sleds.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kTankIdle;          // loop
extern const Clip kTankDrive;         // loop
extern const Clip kTruckEngine;       // loop
extern const Clip kMotorcycleEngine;  // loop
extern const Clip kSledRunners;       // loop
extern const Clip kSledEnter;
extern const Clip kSledExit;

}  // namespace motti::clips
