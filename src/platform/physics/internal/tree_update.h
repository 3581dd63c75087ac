// Moving a leaf of the index's trees to a new box: the tree's own update with no look-ahead, step for step, so that
// every later walk meets the same tree. Going down, the side nearer to the new box is weighed for both children at
// once, to the numbers the tree's own choice gives.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace motti {

void UpdateLeaf(btDbvt& tree, btDbvtNode& leaf, btDbvtVolume& box);

}  // namespace motti
