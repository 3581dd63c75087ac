// Wood cutting: claims a tree near the soldier and makes it his waypoint. His body walks there and swings the axe.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;
class SoldierMotor;

class SoldierCutTrees final : public Component {
 public:
  // Claims the last free tree of those collected that stands within 100 m.
  void SelectNearestTree();
  // Adds the wood to the stock and lets him look for the next tree.
  void TreeFall();
  void Reset();

  Ref<SoldierAI> FromSoldierAI;
  Ref<SoldierMotor> FromSoldierMotor;
  bool CuttingTrees = false;
  // The trees around him: where they stand, and their indices in the terrain.
  List<Vec3> TreePositions;
  List<int> TreeInstances;
  int ActiveTree = 0;
  bool TreeSelected = false;
  float AxeTime = 0;  // seconds at this tree

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckForTreesNear();
  void SelectRandomTree();
  List<int> FreeTrees() const;  // as indices of those collected
  void Claim(int collected);

  Ref<Terrain> terrain_;  // that the trees were read from
};

}  // namespace motti
