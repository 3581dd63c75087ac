// What stands in the lake and floats on it, other than ships. Each has its origin at the waterline.
#pragma once

#include "platform/render/model.h"

namespace motti::models {

// A pier runs along +z from its root on the shore.
inline constexpr Vec3 kPierSize{5, 0.85f, 62};

extern const Model kPier;
extern const Model kDockCrane;  // stands on its origin
extern const Model kHarbourLight;
extern const Model kBlockadeFlag;
extern const Model kChannelBuoy;
extern const Model kSeaMine;
extern const Model kFloatingTimber;
extern const Model kFloatingScrap;
extern const Model kIceFloes;

}  // namespace motti::models
