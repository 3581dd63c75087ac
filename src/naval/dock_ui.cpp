/*
 * Serves the buttons of the dock panel. Repair and resupply act on the ship the player is sailing
 * and do nothing if there is none. Building goes through the shipyard of the player's side: the
 * page is refreshed with what he can afford, and each build button passes its design and launch
 * method to one common purchase step.
 */
#include "naval/dock_ui.h"

#include "economy/res_manager.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "naval/shipyard.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

Ref<IroncladControl> PlayersShip() { return IroncladManager::Instance->PlayersShip(); }

}  // namespace

void DockUI::SetOpen(bool open) {
  DockMainUI->SetShown(open);
  DockMainMenuUI->SetShown(open);
}

void DockUI::ResupplyAndRepair() { RepairResupplyMenuUI->Show(); }

void DockUI::RepairResupplyBackButton() { RepairResupplyMenuUI->Hide(); }

void DockUI::RepairShip() {
  const Ref<IroncladControl> ship = PlayersShip();
  // A wreck cannot be brought back by repairing it.
  if (!ship || ship->Destroyed) return;
  ship->HP = IroncladControl::kFullHull;
  // Called after HP is set, so that it works from the new value.
  ship->UpdateHP();
}

void DockUI::ResupplyCoal() {
  constexpr float kFullBunker = 100;
  const Ref<IroncladControl> ship = PlayersShip();
  if (!ship) return;
  // The missing coal is taken one for one from Stone: a bunker at 40 costs 60. This must come
  // before the bunker is filled, or the difference would be zero.
  ResManager::Instance->Stone -= kFullBunker - ship->Coal;
  ship->Coal = kFullBunker;
}

void DockUI::ResupplyCannonShells() {
  if (const Ref<IroncladControl> ship = PlayersShip()) ship->CannonShells = ship->MaxCannonShells;
}

void DockUI::BuildShips() {
  DockMainButtons->Hide();
  // Run before the page is shown, so its buttons already match what the player can pay for.
  UpdateDockBuildUI();
  for (const Side side : kBothSides) BuildShipButtons(side).Page->SetShown(side == PlayerSide());
}

void DockUI::BuildBackButton() {
  // Hides the pages of both sides, so it need not know which one was open.
  for (const Side side : kBothSides) BuildShipButtons(side).Page->Hide();
  DockMainButtons->Show();
}

void DockUI::UpdateDockBuildUI() {
  const Shipyard& yard = Shipyard::Of(PlayerSide());
  const BuildShipPage& page = BuildShipButtons(PlayerSide());
  page.BuildIroncladButton->SetEnabled(Shipyard::CanAfford(yard.Ironclad));
  page.BuildSteamerGunboatButton->SetEnabled(Shipyard::CanAfford(yard.SteamerGunboat));
  page.BuildSteamerButton->SetEnabled(Shipyard::CanAfford(yard.Steamer));
  page.BuildMortarBargeButton->SetEnabled(Shipyard::CanAfford(yard.MortarBarge));
}

void DockUI::BuildIronclad() { Buy(&Shipyard::Ironclad, &Shipyard::SpawnIroncladAtDock); }

void DockUI::BuildSteamerGunboat() { Buy(&Shipyard::SteamerGunboat, &Shipyard::SpawnSteamerGunboatAtDock); }

void DockUI::BuildSteamer() { Buy(&Shipyard::Steamer, &Shipyard::SpawnSteamerAtDock); }

void DockUI::BuildMortarBarge() { Buy(&Shipyard::MortarBarge, &Shipyard::SpawnMortarBargeAtDock); }

// Both arguments are pointers to members of Shipyard, applied to the yard of the player's side at
// the time of the click. A new kind of ship thus needs only another pair of members and a button
// method.
void DockUI::Buy(ShipDesign Shipyard::*design, void (Shipyard::*launch)()) {
  Shipyard::Of(PlayerSide()).Buy(design, launch);
}

}  // namespace motti
