// The HUD's buttons for strongholds, written orders and artillery support.
#include "artillery/artillery_manager.h"
#include "campaign/orders_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "infantry/soldier_manager.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

// Toggles the stronghold, orders and reports pages, and passes commands on to the active
// stronghold or to the managers. The stronghold is looked up at each click and dereferenced
// untested, so its three command buttons need an active one. A barrage request hides its own
// button and sets a timer to show it again.
StrongpointControl& ActiveStronghold() {
  return *StrongholdManager::Instance->ActiveStronghold->Get<StrongpointControl>();
}

}  // namespace

void GameMainUI::FortButtonClick() {
  FortManageUI->SetShown(!FortManageUI->IsShown());
  // Opening the page hides the formation panel; closing it does not bring that back.
  if (FortManageUI->IsShown()) FormationUI->Hide();
}

void GameMainUI::SetArmyTarget() { SoldierManager::Instance->SetArmyTarget(); }

void GameMainUI::RequestReinforcementsToStronghold() { ActiveStronghold().RequestReinforcementToStronghold(); }

void GameMainUI::ManDefenses() { ActiveStronghold().ManDefenses(); }

void GameMainUI::FortStandGround() { ActiveStronghold().FortStandGround(); }

void GameMainUI::OrderButtonClick() {
  OrdersOpenUI->SetShown(!OrdersOpenUI->IsShown());
  if (OrdersOpenUI->IsShown()) OrdersManager::Instance->OrderButtonClicked();
}

void GameMainUI::ReportButtonClick() {
  ReportsOpenUI->SetShown(!ReportsOpenUI->IsShown());
  // The toggle has already happened, so shown means just opened. Closing the reports also takes
  // ReportButton away.
  ReportsOpenUI->IsShown() ? OrdersManager::Instance->ReportButtonClicked() : ReportButton->Hide();
}

void GameMainUI::RequestMorterBarrage() {
  ArtilleryManager::Instance->RequestBarrage();
  OfficerBarrageButton->Hide();
  CallAfter<&GameMainUI::MorterBarrageButtonReady>(180);
}

void GameMainUI::MorterBarrageButtonReady() { OfficerBarrageButton->Show(); }

void GameMainUI::MarkTarget() {
  PlayerMotor::Instance->RaycastMarkTarget();
  ArtilleryManager::Instance->DelayMarkPosNull();
}

}  // namespace motti
