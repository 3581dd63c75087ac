// The dock's menu, where the player repairs and resupplies the ship that he boarded and buys new ones.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class Shipyard;
struct ShipDesign;

// One side's page of ships for sale.
struct BuildShipPage {
  Ref<Object> Page;
  Ref<Button> BuildIroncladButton;
  Ref<Button> BuildSteamerGunboatButton;
  Ref<Button> BuildSteamerButton;
  Ref<Button> BuildMortarBargeButton;
};

class DockUI final : public Singleton<DockUI> {
 public:
  void SetOpen(bool open);

  void ResupplyAndRepair();
  void RepairResupplyBackButton();
  void RepairShip();
  void ResupplyCoal();
  void ResupplyCannonShells();

  void BuildShips();
  void BuildBackButton();
  void BuildIronclad();
  void BuildSteamerGunboat();
  void BuildSteamer();
  void BuildMortarBarge();

  BuildShipPage& BuildShipButtons(Side side) { return BySide(side, BuildShipButtonsCSA, BuildShipButtonsUnion); }

  Ref<Object> DockMainUI;
  Ref<Object> DockMainMenuUI;
  Ref<Object> DockMainButtons;
  Ref<Object> RepairResupplyMenuUI;
  BuildShipPage BuildShipButtonsCSA;
  BuildShipPage BuildShipButtonsUnion;

 private:
  void UpdateDockBuildUI();
  void Buy(ShipDesign Shipyard::*design, void (Shipyard::*launch)());
};

}  // namespace motti
