// Land mines. They must be placed on the ground, and spare neither side.
#pragma once

#include "platform/core/core.h"

namespace motti::templates {

// Against tanks. It is the kind that the player plants.
extern const Template kPlantedMine;
extern const Template kAntiPersonnelMine;

}  // namespace motti::templates
