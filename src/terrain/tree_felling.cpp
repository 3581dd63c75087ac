/*
 * Fells trees by setting their height scale to 0 on the terrain, and hands back copies of them as
 * they stood. The versions for points search every terrain and pass what they find to the first.
 */
#include "terrain/tree_felling.h"

namespace motti {

std::vector<Tree> FellTrees(Terrain& ground, std::span<const int> indices, float least_height_scale) {
  std::vector<Tree> felled;
  for (const int index : indices) {
    Tree tree = ground.Trees()[index];
    // With the default of 0 this passes over trees felled before, so an index given twice is
    // felled and returned once.
    if (tree.HeightScale <= least_height_scale) continue;
    // Stored before the height is cleared, since callers need the tree as it stood.
    felled.push_back(tree);
    tree.HeightScale = 0;
    ground.SetTree(index, tree);
  }
  return felled;
}

void FellTreesAround(Vec3 point, float reach) { FellTreesAround(std::span(&point, 1), reach); }

void FellTreesAround(std::span<const Vec3> points, float reach) {
  const std::vector<Ref<Terrain>> grounds = FindAll<Terrain>();
  for (const Vec3& point : points) {
    for (const Ref<Terrain>& ground : grounds) FellTrees(*ground, ground->TreesNear(point, reach));
  }
}

}  // namespace motti
