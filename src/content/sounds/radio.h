// The field radio.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kRadioNoise;  // loop
extern const Clip kRadioFeedback;
extern const Clip kRadioFeedbackShort;
extern const Clip kRadioBuzzer;

}  // namespace motti::clips
