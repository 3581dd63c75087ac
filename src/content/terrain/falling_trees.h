#pragma once

namespace motti {

class TreeManager;

// The trees that stand in for the terrain's own when they fall, and the fire that burns one.
void RegisterFallingTrees(TreeManager& manager);

}  // namespace motti
