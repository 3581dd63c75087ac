/*
 * Shows the barrel's elevation and the mortar's heading, read afresh each frame from the mortar
 * that UpdateUI bound.
 */
#include "artillery/launchers/mortar_ui.h"

#include "artillery/artillery_manager.h"
#include "artillery/launchers/mortar_control.h"
#include "infantry/soldier_manager.h"
#include "platform/ui/widgets.h"
#include "shell/captions.h"

namespace motti {

// Must be called again when ActiveCannon changes, or the panel goes on showing the former mortar.
void MortarUI::UpdateUI() { RefMortarControl = ArtilleryManager::Instance->ActiveCannon->Get<MortarControl>(); }

void MortarUI::SoldiersManMortar() { SoldierManager::Instance->ManCannon(); }

void MortarUI::Frame() {
  if (!RefMortarControl) return;
  // The pitch is counted back from 360 to give degrees above level: 275 is shown as 85.
  SetCaption(*Elevation, {"Elevation: {}", "Возвышение: {}", "Elevación: {}", "Erhöhung: {}", "Korotus: {}"},
             FormatNumber(360 - RefMortarControl->Barrel->LocalAngles().x, "0"));
  SetCaption(*Direction, {"Direction : {}", "Направление: {}", "Dirección: {}", "Richtung: {}", "Suunta: {}"},
             FormatNumber(RefMortarControl->Self().Heading(), "0"));
}

}  // namespace motti
