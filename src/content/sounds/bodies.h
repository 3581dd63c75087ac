// Men on the move.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kFootsteps;  // loop
extern const Clip kSkiing;     // loop

}  // namespace motti::clips
