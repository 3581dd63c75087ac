#include "terrain/tree_felling.h"

namespace motti {

std::vector<Tree> FellTrees(Terrain& ground, std::span<const int> indices, float least_height_scale) {
  std::vector<Tree> felled;
  for (const int index : indices) {
    Tree tree = ground.Trees()[index];
    if (tree.HeightScale <= least_height_scale) continue;
    felled.push_back(tree);
    tree.HeightScale = 0;
    ground.SetTree(index, tree);
  }
  return felled;
}

void FellTreesAround(Vec3 point, float reach) {
  for (const Ref<Terrain>& ground : FindAll<Terrain>()) FellTrees(*ground, ground->TreesNear(point, reach));
}

}  // namespace motti
