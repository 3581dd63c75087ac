// Every heavy weapon that stands on the ground. Each faces +z and settles by itself. It does nothing until it has a
// crew: gun crew men take any free one within 12 m, and a gun, a mortar or a machine gun then joins their side.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Finnish.
extern const Template kM1902_76mmHowitzerFIN, kLeFH18, kPak40AT, kNebelwerfer41, kBofors40mmAA, kDahlgrenCSA;
extern const Template kMortar, kCoehornMortar, kMaximMG, kSkiMaximMG, kRocketStandFIN;
// Soviet.
extern const Template kM1909_122mmHowitzerRUS, kHeavyHowitzer203mm, kM1931_76mmAA, kDahlgrenUnion, kRocketStandRUS;

// It needs no crew, and must be placed on the ground.
extern const Template kSearchlight;

}  // namespace motti::templates
