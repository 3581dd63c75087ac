// Operations that are declared but not yet written.
#include "campaign/camp_manager.h"
#include "campaign/camp_ui.h"
#include "campaign/map_manager.h"
#include "campaign/mission_manager.h"
#include "campaign/officers_quarter_control.h"
#include "campaign/officers_quarter_ui.h"
#include "campaign/orders_manager.h"
#include "campaign/orders_ui.h"
#include "campaign/radio_control.h"
#include "campaign/radio_manager.h"
#include "campaign/radio_ui.h"
#include "campaign/sector_control.h"
#include "campaign/sector_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_icon_ui.h"
#include "campaign/stronghold_manager.h"
#include "campaign/stronghold_ui.h"
#include "campaign/strongpoint_control.h"
#include "campaign/strongpoint_detect.h"
#include "campaign/transfer_menu_ui.h"
#include "campaign/win_manager.h"
#include "campaign/win_ui.h"

namespace motti {

void MapManager::UpdateMapText() {}

// The parameter stays unnamed because the empty body does not read it; callers still have to pass
// a number.
void MissionManager::DisplayNewMission(int) {}
void MissionManager::DisableMissionManagerUI() {}

void OfficersQuarterUI::TransferButtonClick() {}

// GiveAttackOrder in StrategyManager receives this or the counter-attack method as a member
// pointer, so both must keep the same signature: one Ref<Object>, no result.
void OrdersManager::IssueAttackOrder(Ref<Object>) {}
void OrdersManager::IssueCounterAttackOrder(Ref<Object>) {}
// ArmyAttackPlan calls this for the side that does not lead the player, with the stronghold that
// side means to attack.
void OrdersManager::IssueDefendOrder(Ref<Object>) {}
void OrdersManager::IssueTransferOrderSameSector(Ref<Object>) {}
void OrdersManager::IssueTransferOrderNewSector(Ref<Object>) {}
void OrdersManager::IssueNavalMapNavyAttackOrder(Ref<Object>) {}
void OrdersManager::IssueReportToHqOrder(int) {}
// StrategyManager calls this straight after an issue method and passes it the same stronghold.
void OrdersManager::NewOrderMarker(Ref<Object>) {}
void OrdersManager::NewNavalOrderMarker(Ref<Object>) {}
void OrdersManager::AttackOrderComplete() {}
// StopAttackAndRetreat calls this when the failed attack was made by the player's own side and the
// order type is kAttack. If the other side's attack failed during a kDefend order, it calls
// DefendOrderComplete instead.
void OrdersManager::AttackStopRetreatOrder() {}
void OrdersManager::DefendOrderComplete() {}
void OrdersManager::DefendOrderFailed() {}
void OrdersManager::TransferOrderSameSectorComplete() {}
void OrdersManager::TransferOrderNewSectorComplete() {}
void OrdersManager::CancelNavyOrder() {}
// Both callers in StrategyManager first compare OrderMarkedStronghold with their own target, so
// that one side's plan does not withdraw an order for another place.
void OrdersManager::ResetOrder() {}

void RadioManager::FrequencyDown() {}
void RadioManager::FrequencyUp() {}
// RadioUI calls this before UpdateDisplay, which uses ActiveRadioChannel as a list index.
void RadioManager::ChannelUpdate() {}
void RadioManager::SaveAmmoStart() {}
// Also the target of a delayed call, which supplies no arguments, so it must go on taking none.
void RadioManager::SaveAmmoEnd() {}
void RadioManager::FastFireStart() {}
void RadioManager::FastFireEnd() {}

void RadioUI::UseRadioButtonClick() {}
void RadioUI::FrequencyDownButtonClick() {}
void RadioUI::FrequencyUpButtonClick() {}
void RadioUI::TransmitOrderButtonClick() {}
void RadioUI::Barrage() {}
void RadioUI::SaveAmmo() {}
void RadioUI::FastFire() {}
void RadioUI::CodeRed() {}
// Public because RadioControl calls it too, once it has made itself the active radio.
void RadioUI::UpdateDisplay() {}

void SectorManager::NewSector() {}

void StrategyManager::NavalMapArmyAttackPlan() {}
void StrategyManager::NavalMapNavalAttackPlan() {}
void StrategyManager::TransferOrder() {}
void StrategyManager::TransferNewSectorConditionCheck() {}
void StrategyManager::TransferNewSectorOrder() {}
void StrategyManager::TransferSector(int) {}
void StrategyManager::TransformPlayerToSector(int) {}

void UnionStrategyManager::GrandGulfArmyAttackPlan() {}
void UnionStrategyManager::SetGrandGulfObjective() {}

void TransferMenuUI::UpdateStartSectorDisplay() {}
void TransferMenuUI::StartSectorUpClick() {}
void TransferMenuUI::StartSectorDownClick() {}
void TransferMenuUI::PlayButtonClick() {}

void WinManager::UpdateWinLooseBar() {}
void WinManager::WinConditionCheck() {}
void WinManager::Victory(Side) {}
void WinManager::Loss(Side) {}

void WinUI::UpdateWinStats(bool) {}
void WinUI::NewSectorButtonCLick() {}
void WinUI::RetryButtonCLick() {}
void WinUI::KeepPlayingButtonCLick() {}

}  // namespace motti
