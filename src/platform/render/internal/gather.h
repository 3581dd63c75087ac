// Picks what a view sees of the models, the trees and the grass, and the level of detail for each.
#pragma once

#include "platform/render/internal/mesh_batches.h"

namespace motti {

// Something that stands on the ground, as far as its shadow is concerned.
struct Caster {
  Pose At;
  Bounds Box;
  bool Tapers = false;  // a tree
};

struct FarTree {
  const Model* Look;
  Vec3 Foot;
  Vec2 Scale;  // width and height
  Colour Tint;
};

struct Gathering {
  const View& Viewer;  // decides the levels of detail
  const View& Within;  // decides what is left out
  float Fineness;      // 1 at Low with triangles to spare
};

void GatherModels(const Gathering& gathering, MeshBatches& batches);
// The trees that are too far off for a mesh go into `far_trees`.
void GatherTrees(const Gathering& gathering, MeshBatches& batches, std::vector<FarTree>& far_trees);
void GatherGrass(const Gathering& gathering, MeshBatches& batches);
// The models and trees that `within` holds.
std::vector<Caster> GatherCasters(const View& within);

// The running terrains on the view's layers.
std::vector<const Terrain*> TerrainsIn(const View& view);

}  // namespace motti
