// Which line a soldier shouts and which tune a musician plays. Each call draws one.
#pragma once

#include "common/side.h"
#include "platform/parts.h"

namespace motti::soldier_sounds {

// Null when he holds his tongue after all.
const Clip* BattleCry(Side side);
const Clip* ChargeCry(Side side);
const Clip* ReloadCall(Side side);
const Clip* PanicCry(Side side);
const Clip* IdleTune(Side side);
const Clip* MarchingTune(Side side);

}  // namespace motti::soldier_sounds
