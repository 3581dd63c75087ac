// A harbour that counts the warships in its waters. Its owner never changes, but while the enemy has the upper hand
// it flies a neutral flag and is blockaded. A tie goes to the Finnish side.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class NavalStrongholdControl final : public Component {
 public:
  void UpdateStrongpoint();

  List<Ref<Object>>& ShipsNear(Side side) { return BySide(side, ConfederateShipsNear, UnionShipsNear); }

  Side Faction = Side::kNone;
  Ref<Object> ConfederateFlag;
  Ref<Object> UnionFlag;
  Ref<Object> NeutralFlag;

  List<Ref<Object>> ConfederateShipsNear;
  List<Ref<Object>> UnionShipsNear;
  float ConfederateControlFactor = 0.5f;  // Finnish ships to each Soviet one, in whole numbers
  bool Blockaded = false;

 private:
  void ShowFlag(Side side);
  void DockBlackade();
  void BlockadeLifted();
};

}  // namespace motti
