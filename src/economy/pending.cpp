// Empty bodies for the operations that are declared but not yet written.
#include "economy/build_costs.h"
#include "economy/build_manager.h"
#include "economy/build_manager_defense.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/build_ui.h"
#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_detect.h"
#include "economy/buildings/bunker_manager.h"
#include "economy/buildings/bunker_ui.h"
#include "economy/buildings/camp_fire_control.h"
#include "economy/buildings/camp_fire_detect.h"
#include "economy/buildings/church_control.h"
#include "economy/buildings/destruction_control.h"
#include "economy/buildings/factory_control.h"
#include "economy/buildings/field_kitchen_control.h"
#include "economy/buildings/house_control.h"
#include "economy/buildings/underground_shelter_control.h"
#include "economy/fields/crop.h"
#include "economy/fields/field_control.h"
#include "economy/fields/field_detect.h"
#include "economy/fields/field_location_checker.h"
#include "economy/fields/field_location_checker_corner.h"
#include "economy/fields/field_manager.h"
#include "economy/fields/human_ai.h"
#include "economy/fields/human_motor.h"
#include "economy/fields/overseer_manager.h"
#include "economy/fields/overseer_ui.h"
#include "economy/fields/slave_manager.h"
#include "economy/fields/slave_ui.h"
#include "economy/menu_builder.h"
#include "economy/price.h"
#include "economy/res_found_control.h"
#include "economy/res_manager.h"
#include "economy/template_registry.h"

namespace motti {

void BuildManager::Build() {}
void BuildManager::DigAhead() {}
void BuildManager::BuildFence() {}
// Parameters that a body ignores have no names, which keeps the signature and avoids warnings
// about unused parameters.
void BuildManager::LoadBuild(int, int) {}
void BuildManager::BuildNumber(int) {}
// The object comes by reference, so a body here could alter the caller's own object; this one
// leaves it as it is.
void BuildManager::ApplyExtras(const BuildRow&, Object&) {}
void BuildManager::SettleCamp() {}
void BuildManager::ChainSection(Object&) {}

// The function of this name in MenuBuilder is not virtual, so this one runs for calls made through
// BuildManagerDefense, while a call through a MenuBuilder reference reaches the base.
void BuildManagerDefense::BuildActivePrefab() {}

void BuildUI::BuildDefenseTypeButtonClick() {}
void BuildUI::BuildUnitsTypeButtonClick() {}
// MenuBuilder::SetBuildPrefab calls this last, after it has stored the choice, so the choice
// stands whatever happens here.
void BuildUI::BuildBackButtonClick() {}
void BuildUI::BuildMainButtonClick() {}
void BuildUI::DigButtonClick() {}
void BuildUI::BuildButtonClick(int) {}

void BunkerControl::BunkerTroopUpdate() {}
void BunkerControl::Started() {}
// The co_return is what makes this function a coroutine, and so lets it produce a Loop without a
// return statement. It contains no wait and no repetition, so it ends as soon as it runs. The same
// holds for the other Loop bodies below.
Loop BunkerControl::MainTimer() { co_return; }

void BunkerDetect::Entered(Object&) {}
void BunkerDetect::Left(Object&) {}

void BunkerManager::TroopsLeaveBunkerCommand() {}
// The argument is the shelter's own object: UndergroundShelterControl passes Self() when its men
// outnumber the room.
void BunkerManager::TroopsLeaveFleeBunker(Object&) {}

void BunkerUI::UpdateBunkerDisplay() {}
void BunkerUI::TroopsLeaveBunkerCommand() {}

void CampFireControl::Started() {}
Loop CampFireControl::WarmthTimer() { co_return; }
Loop CampFireControl::DetectionTimer() { co_return; }
void CampFireControl::StartFire() {}
void CampFireControl::StopFire() {}
void CampFireControl::SelfDestruct() {}
void CampFireControl::CheckPlayerNear() {}
void CampFireControl::DetectionOff() {}

void CampFireDetect::Entered(Object&) {}

void ChurchControl::SwitchedOn() {}
Loop ChurchControl::MainTimer() { co_return; }
void ChurchControl::CheckTime() {}
void ChurchControl::StartRingingBells() {}
void ChurchControl::SpawnSovietSoldiers() {}
void ChurchControl::BellsCooldownFalse() {}

void DestructionControl::UpdateHP() {}
// HouseControl::HouseFireStart calls this before it reads HP. An empty body leaves HP alone, so
// the house is judged by the damage it had before.
void DestructionControl::FireStart() {}
void DestructionControl::SetLightDmgState() {}
void DestructionControl::SetHeavyDmgState() {}
void DestructionControl::DisableOriginalObjects() {}
void DestructionControl::CollapseByFire() {}
void DestructionControl::FireEnd() {}

// An empty start hook launches no loop, so the timer beneath it is not set going from here.
void FactoryControl::SwitchedOn() {}
Loop FactoryControl::MainTimer() { co_return; }
void FactoryControl::CheckTime() {}
void FactoryControl::StartProduction() {}
void FactoryControl::SpawnTank() {}
void FactoryControl::ProductionCooldownFalse() {}

void FieldKitchenControl::Started() {}
Loop FieldKitchenControl::MainTimer() { co_return; }
void FieldKitchenControl::CheckPlayerNear() {}
void FieldKitchenControl::HealthCooldownReset() {}

void HouseControl::HouseFireStart() {}
void HouseControl::Started() {}
Loop HouseControl::MainTimer() { co_return; }
void HouseControl::CheckPlayerNear() {}
void HouseControl::LetPlayerOut() {}
void HouseControl::StopSheltering() {}
void HouseControl::HouseFireBlackMaterial() {}

void UndergroundShelterControl::BunkerTroopUpdate() {}

void FieldControl::Started() {}
Loop FieldControl::MainTimer() { co_return; }
void FieldControl::Grow() {}
void FieldControl::Harvest() {}
void FieldControl::ResetCycle() {}

void FieldDetect::Entered(Object&) {}
// An exit must undo exactly what an entry did. With both bodies empty, SlavesWorking keeps its
// value.
void FieldDetect::Left(Object&) {}

void FieldLocationChecker::SwitchedOn() {}
Loop FieldLocationChecker::MainTimer() { co_return; }

void FieldLocationCheckerCorner::Entered(Object&) {}
void FieldLocationCheckerCorner::Left(Object&) {}

void FieldManager::BuildField(Crop) {}
// The return type is a reference, so a list that outlives the call is needed and a temporary would
// not do. A member serves here for any crop, and whatever a caller adds through the reference ends
// up in CottonFields.
List<Ref<Object>>& FieldManager::FieldsOf(Crop) { return CottonFields; }

void HumanAI::CheckTentDistance() {}

void HumanMotor::Started() {}
void HumanMotor::Frame() {}
Loop HumanMotor::IdleSpeedTimer() { co_return; }
void HumanMotor::DrawPace() {}
void HumanMotor::AvoidObstacles() {}
void HumanMotor::DelayTurnReset() {}
void HumanMotor::Walk() {}

void OverseerUI::Frame() {}

void SlaveManager::SlaveFollow() {}
void SlaveManager::SlavesStayWork() {}

void SlaveUI::Frame() {}

void MenuBuilder::SetEntry(int, const Template*, const Price&) {}
// Empty braces give a bool its zero value, false, so no number counts as an entry.
bool MenuBuilder::HasEntry(int) const { return {}; }
// The braces build a Price from its member defaults, so each amount is 0 and the result equals
// Price{}.
Price MenuBuilder::PriceOf(int) const { return {}; }
void MenuBuilder::SetBuildPrefab(int) const {}
// False for any number and template, so a caller that tests the result sees no purchase.
bool MenuBuilder::Purchase(int, const Template*) { return {}; }
void MenuBuilder::PurchaseUnit() {}

void ResFoundControl::Started() {}
Loop ResFoundControl::MainTimer() { co_return; }
Loop ResFoundControl::DailyProductionTimer() { co_return; }
void ResFoundControl::CheckPlayerNear() {}
// The const belongs to the signature; without it this would define a different function from the
// one the class declares.
void ResFoundControl::Give() const {}
void ResFoundControl::CheckProduction() {}
void ResFoundControl::ProductionCooldownFalse() {}
void ResFoundControl::ShowStock(bool) {}

// False whatever the price, and no stock is touched. A caller such as
// MenuBuilder::BuildActivePrefab then places nothing.
bool ResManager::Pay(const Price&) { return {}; }
void ResManager::ResourceProduction() {}
void ResManager::DailyResources() {}
void ResManager::ResourcesDisplayUpdate() {}
void ResManager::LoadResources() {}
void ResManager::Started() {}
void ResManager::SetCampaignStocks() {}

// MenuBuilder's constructor is protected and its type private with no setter, so each menu fixes
// its type here for good. The type decides which builder the main build button uses, and whether a
// failed payment shows a message.
BuildManagerDefense::BuildManagerDefense() : MenuBuilder(BuildType::kDefences) {}
BuildManagerGER::BuildManagerGER() : MenuBuilder(BuildType::kFinnishUnits) {}
BuildManagerRUS::BuildManagerRUS() : MenuBuilder(BuildType::kSovietUnits) {}

}  // namespace motti
