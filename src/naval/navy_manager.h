// The tallies of both navies, the blockades, and the loot that wrecks leave. Away from the landing shore, each side's
// reserve replaces a lost warship once a minute, until the side has as many of each kind as the battle began with.
#pragma once

#include <array>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class NavyManager final : public Singleton<NavyManager> {
 public:
  // A kind of warship that the reserve replaces: its template, and the count of such ships afloat.
  struct Reserve {
    const Template* Prefab = nullptr;
    int NavyManager::*Count = nullptr;
    int StartCount = 0;  // as the scene launched them
  };
  // The ironclads, steamer gunboats, torpedo boats and gunboats, in the order in which the reserve looks at them.
  using Reserves = std::array<Reserve, 4>;

  // Counts a ship that the scene places or a shipyard builds.
  void Enlist(const IroncladControl& ship);
  // Counts the ship as lost and announces it.
  void ShipLost(const IroncladControl& ship);
  void UpdateNavyCounterUI();

  // A ship of no side counts as Soviet.
  int& ShipsLeft(Side side) { return BySide(side, ConfederateShipsLeft, UnionShipsLeft); }
  int& ShipsLostTotal(Side side) { return BySide(side, ShipsLostTotalCSN, ShipsLostTotalUnion); }
  Ref<Object>& DockBlocked(Side side) { return BySide(side, DockBlockedCSN, DockBlockedUnion); }
  Reserves& ReservesOf(Side side) { return BySide(side, ReservesCSN, ReservesUnion); }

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

  Reserves ReservesCSN{{{.Count = &NavyManager::IroncladsCSN},
                        {.Count = &NavyManager::SteamerGunboatsCSN},
                        {.Count = &NavyManager::TorpedoBoatsCSN},
                        {.Count = &NavyManager::GunboatsCSN}}};
  Reserves ReservesUnion{{{.Count = &NavyManager::IroncladsUnion},
                          {.Count = &NavyManager::SteamerGunboatsUnion},
                          {.Count = &NavyManager::TorpedoBoatsUnion},
                          {.Count = &NavyManager::GunboatsUnion}}};

 private:
  void Started() override;
  Loop RefillTimer();
  // One ship of the first kind that is short, at the side's dock nearest to the player.
  void Refill(Side side);
};

}  // namespace motti
