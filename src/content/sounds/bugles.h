// Bugle calls.
#pragma once

#include "platform/audio/clip.h"

namespace motti::clips {

extern const Clip kBugleAttention;
extern const Clip kBugleCharge;
extern const Clip kBugleRetreat;
// The slowest call: 33 units at 260 a minute take about 7.6 seconds, before any echo.
extern const Clip kBugleDefeat;
extern const Clip kBugleCeaseFiring;
extern const Clip kBugleRally;
extern const Clip kBugleRecall;
extern const Clip kBugleLeftWheel;
extern const Clip kBugleRightWheel;

}  // namespace motti::clips
