// Flags on poles.
#pragma once

#include "common/side.h"
#include "platform/render/model.h"

namespace motti {

class Object;

namespace models {

inline constexpr float kFlagPoleHeight = 8;

extern const Model kFlagPole;
// The cloth alone, 2.4 m long, hanging from the origin.
extern const Model kFinnishFlag;
extern const Model kSovietFlag;

}  // namespace models

// A cloth that swings in the wind at the top of a kFlagPole standing on `pole`. Show and hide it as the place falls.
Object& AddFlag(Object& pole, Side side);

}  // namespace motti
