// Felling trees of the ground: a felled tree keeps its index and its place with no height, so it is neither drawn
// nor met, and whoever counts trees by index still finds it.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/terrain.h"

namespace motti {

// Fells those of the given trees that stand taller than `least_height_scale`, in the order given, and returns them
// as they stood.
std::vector<Tree> FellTrees(Terrain& ground, std::span<const int> indices, float least_height_scale = 0);

// Fells the standing trees within a level distance of a point, on every tile of ground: each tile knows only its own.
void FellTreesAround(Vec3 point, float reach);
// The same around each point in turn, looking for the tiles only once.
void FellTreesAround(std::span<const Vec3> points, float reach);

}  // namespace motti
