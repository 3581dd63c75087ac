// The ground of the battlefields.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/terrain.h"

namespace motti {

// The water is at height 0, and every terrain's base lies this far below it.
inline constexpr float kTerrainDepth = 30;
inline constexpr float kTerrainHeight = 300;

// A solid, drawn square of snowy ground with its south-west corner there, as yet level and bare.
Terrain& AddTerrain(std::string_view name, Vec2 corner, const TerrainLayout& layout);
void AddWater(float width, Vec2 centre = {0, 0});

// Two kilometres square around the origin, made anew at every load from a master and sixteen tiles. Returns the master.
Terrain& AddGeneratedField();

}  // namespace motti
