// Draws the Terrain on its object, with its trees and grass, as finely as the terrain's Drawing says.
#pragma once

#include "platform/render/staged.h"

namespace motti {

class TerrainView final : public Staged<TerrainView> {};

}  // namespace motti
