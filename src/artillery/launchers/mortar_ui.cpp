#include "artillery/launchers/mortar_ui.h"

#include "artillery/artillery_manager.h"
#include "artillery/launchers/mortar_control.h"
#include "infantry/soldier_manager.h"
#include "platform/ui/widgets.h"

namespace motti {

void MortarUI::UpdateUI() { RefMortarControl = ArtilleryManager::Instance->ActiveCannon->Get<MortarControl>(); }

void MortarUI::SoldiersManMortar() { SoldierManager::Instance->ManCannon(); }

void MortarUI::Frame() {
  if (!RefMortarControl) return;
  Elevation->SetText("Elevation: " + FormatNumber(360 - RefMortarControl->Barrel->LocalAngles().x, "0"));
  Direction->SetText("Direction : " + FormatNumber(RefMortarControl->Self().Heading(), "0"));
}

}  // namespace motti
