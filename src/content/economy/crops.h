// The looks of the crops.
#pragma once

#include "platform/parts.h"

namespace motti {

// Gives a terrain the four crops and the seedlings as its detail layers 0 to 4. Where grass grows, it keeps layer 0.
void AddCropKinds(Terrain& terrain);

}  // namespace motti
