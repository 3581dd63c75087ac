// Steam trains.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kSteamChuffing;  // loop
extern const Clip kTrainCollision;

}  // namespace motti::clips
