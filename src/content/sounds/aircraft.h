// Airplanes. Their engines are played at up to twice the pitch as they gather speed.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kAirplaneEngineStart;
extern const Clip kAirplaneEngineIdle;    // loop
extern const Clip kAirplaneEngineCruise;  // loop
extern const Clip kAirplaneGuns;
extern const Clip kStallAlarm;  // played at half its pitch

}  // namespace motti::clips
