// The tallies of both navies, the blockades, and the loot that wrecks leave.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class NavyManager final : public Singleton<NavyManager> {
 public:
  // Counts a ship that the scene places or a shipyard builds.
  void Enlist(const IroncladControl& ship);
  // Counts the ship as lost and announces it.
  void ShipLost(const IroncladControl& ship);
  void UpdateNavyCounterUI();

  // A ship of no side counts as Soviet.
  int& ShipsLeft(Side side) { return BySide(side, ConfederateShipsLeft, UnionShipsLeft); }
  int& ShipsLostTotal(Side side) { return BySide(side, ShipsLostTotalCSN, ShipsLostTotalUnion); }
  Ref<Object>& DockBlocked(Side side) { return BySide(side, DockBlockedCSN, DockBlockedUnion); }

  int ConfederateShipsLeft = 0;
  int UnionShipsLeft = 0;
  int ShipsLostTotalCSN = 0;
  int ShipsLostTotalUnion = 0;

  int IroncladsCSN = 0;
  int SteamerGunboatsCSN = 0;
  int MortarBargesCSN = 0;
  int TransportsCSN = 0;
  int TorpedoBoatsCSN = 0;
  int GunboatsCSN = 0;
  int SloopOfWarsUnion = 0;
  int IroncladsUnion = 0;
  int SteamerGunboatsUnion = 0;
  int MortarBargesUnion = 0;
  int TransportsUnion = 0;
  int TorpedoBoatsUnion = 0;
  int GunboatsUnion = 0;

  List<Ref<Object>> ListIroncladsCSN;
  List<Ref<Object>> Flagships;
  Ref<Object> DockBlockedCSN;  // the naval stronghold that is blockaded now
  Ref<Object> DockBlockedUnion;
  const Template* RubbleWoodPrefab = nullptr;
  const Template* RubbleIronPrefab = nullptr;

 private:
  void Started() override;
};

}  // namespace motti
