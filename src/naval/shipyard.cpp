#include "naval/shipyard.h"

#include "naval/dock_control.h"
#include "naval/ironclad_control.h"
#include "naval/navy_manager.h"

namespace motti {

Shipyard& Shipyard::Of(Side side) {
  if (side == Side::kFinnish) return *ConfederacyNavyManager::Instance;
  return *UnionNavyManager::Instance;
}

void Shipyard::SpawnIroncladAtDock() { Ironclads.Add(SpawnAtDock(Ironclad)); }

void Shipyard::SpawnSteamerGunboatAtDock() { SteamerGunboats.Add(SpawnAtDock(SteamerGunboat)); }

void Shipyard::SpawnSteamerAtDock() { SpawnAtDock(Steamer); }

void Shipyard::SpawnMortarBargeAtDock() { MortarBarges.Add(SpawnAtDock(MortarBarge)); }

Object& Shipyard::SpawnAtDock(const ShipDesign& design) {
  const DockControl& dock = *random::Pick(DocksInSector)->Get<DockControl>();
  Object& ship = Spawn(design.Prefab, dock.ShipSpawnPos->Position());
  NavyManager::Instance->Enlist(*ship.Get<IroncladControl>());
  NavyManager::Instance->UpdateNavyCounterUI();
  return ship;
}

}  // namespace motti
