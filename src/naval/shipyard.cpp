/*
 * Sells and launches ships for one side. Buy checks stocks and docks, takes the price and calls a
 * launch method, which places the ship through SpawnAtDock and has NavyManager count it. The
 * Finnish yard runs a loop that buys for itself in the same way.
 */
#include "naval/shipyard.h"

#include "economy/res_manager.h"
#include "naval/dock_control.h"
#include "naval/ironclad_control.h"
#include "naval/navy_manager.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

constexpr float kIdleRound = 7;  // seconds

}  // namespace

Shipyard& Shipyard::Of(Side side) {
  // Any side but the Finnish one, kNone included, gets the Union yard.
  if (side == Side::kFinnish) return *ConfederacyNavyManager::Instance;
  return *UnionNavyManager::Instance;
}

void Shipyard::SpawnIroncladAtDock() { Ironclads.Add(SpawnAtDock(Ironclad)); }

void Shipyard::SpawnSteamerGunboatAtDock() { SteamerGunboats.Add(SpawnAtDock(SteamerGunboat)); }

void Shipyard::SpawnSteamerAtDock() { SpawnAtDock(Steamer); }

void Shipyard::SpawnMortarBargeAtDock() { MortarBarges.Add(SpawnAtDock(MortarBarge)); }

bool Shipyard::CanAfford(const ShipDesign& design) {
  const ResManager& stocks = *ResManager::Instance;
  // Both stocks must suffice, and an exact match is enough: 50 iron and 30 wood buy a ship at 50
  // and 30, but 29 wood do not.
  return stocks.Iron >= static_cast<float>(design.CostIron) && stocks.Wood >= static_cast<float>(design.CostWood);
}

void Shipyard::Buy(ShipDesign Shipyard::*design, Launch launch) {
  // The caller must pair the design with its own launch method; nothing here compares them.
  if (!CanAfford(this->*design) || DocksInSector.IsEmpty()) return;
  ResManager::Instance->Iron -= static_cast<float>((this->*design).CostIron);
  ResManager::Instance->Wood -= static_cast<float>((this->*design).CostWood);
  (this->*launch)();
}

Object& Shipyard::SpawnAtDock(const ShipDesign& design) {
  // The pick needs at least one dock. Buy makes sure of that; a direct caller of a launch method
  // must do so itself.
  const DockControl& dock = *random::Pick(DocksInSector)->Get<DockControl>();
  Object& ship = Spawn(design.Prefab, dock.ShipSpawnPos->Position());
  NavyManager::Instance->Enlist(*ship.Get<IroncladControl>());
  NavyManager::Instance->UpdateNavyCounterUI();
  return ship;
}

void ConfederacyNavyManager::Started() { StartLoop<&ConfederacyNavyManager::ReinforceTimer>(); }

Loop ConfederacyNavyManager::ReinforceTimer() {
  while (true) {
    // A yard with no dock launches nothing, and takes no turn of the battle's chance for it.
    co_await Seconds(DocksInSector.IsEmpty() ? kIdleRound : random::Float(6, 8));
    Reinforce();
  }
}

// Only the player's side has stocks, so the Finnish yard buys only with a Finnish player's.
void ConfederacyNavyManager::Reinforce() {
  if (PlayerSide() != Side::kFinnish) return;
  if (Ironclads.IsEmpty()) Buy(&Shipyard::Ironclad, &Shipyard::SpawnIroncladAtDock);
  // The ironclad has first call on the stocks, and this purchase is checked against what remains.
  if (SteamerGunboats.Count() <= 1) Buy(&Shipyard::SteamerGunboat, &Shipyard::SpawnSteamerGunboatAtDock);
}

}  // namespace motti
