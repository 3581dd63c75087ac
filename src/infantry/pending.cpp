// Empty bodies for the operations that are declared but not yet written.
#include "infantry/animals/reindeer_ai.h"
#include "infantry/animals/reindeer_control.h"
#include "infantry/animals/reindeer_ctrl.h"
#include "infantry/animals/reindeer_motor.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_ctrl.h"
#include "infantry/cavalry/cavalry_detect.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/flag_bearer_range_detect.h"
#include "infantry/foot_brain.h"
#include "infantry/formations/formation_ai.h"
#include "infantry/formations/formation_ctrl.h"
#include "infantry/formations/formation_detect.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/human_stats.h"
#include "infantry/musician_detect.h"
#include "infantry/officer_ai.h"
#include "infantry/officer_at.h"
#include "infantry/officer_command_ai.h"
#include "infantry/officer_command_detect.h"
#include "infantry/officer_detect.h"
#include "infantry/officer_vehicle_detect_at.h"
#include "infantry/rammer_tool_dmg_col.h"
#include "infantry/signal_flare_control.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_at.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_cut_trees.h"
#include "infantry/soldier_detect.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_vaskel_control.h"
#include "infantry/spawn_units_manager.h"
#include "infantry/unit_brain.h"
#include "infantry/vaskel_manager.h"

namespace motti {

// A call to a method in this list returns at once and changes no state, so a caller gets no effect
// and no sign that nothing was done.
void ReindeerControl::ReindeerDeath() {}

void ReindeerMotor::StartOpmode0() {}
void ReindeerMotor::StartOpmode1() {}
void ReindeerMotor::Deactivate() {}

// On foot, SoldierCTRL::WaitForPlayer sets `Disabled` and starts a loop that watches for the
// player. Here the call leaves the rider's state as it was.
void CavalryCTRL::WaitForPlayer() {}
void CavalryCTRL::EnableCavalry() {}

// SoldierManager passes its orders to riders through Opmode0, Opmode1 and Opmode3. None of the
// three writes Opmode, so a rider who was kIdle before the follow order is kIdle after it, and the
// next follow order calls Opmode1 on him again.
void CavalryMotor::Opmode0() {}
void CavalryMotor::Opmode1() {}
void CavalryMotor::Opmode2() {}
// The charge order sets the rider's waypoint and lowers Aiming before it calls this, and both
// changes stand whatever the body here does.
void CavalryMotor::Opmode3() {}
void CavalryMotor::Jump() {}
void CavalryMotor::SoldierDeath() {}
void CavalryMotor::HorseDeadOfficerSpawn() {}

void HorseControl::HorseDeath() {}

void FormationCTRL::WaitForPlayer() {}

void FormationManager::AddSoldiersToFormation() {}
void FormationManager::CreateFormation() {}
// The spelling has to match the declaration in the class. Changing it here alone would not
// compile, and the same holds for Coloumn and MoveToFormtion.
void FormationManager::UddateFormationButtons() {}
// The parameter is unnamed because the body does not use it. It is a reference, so a caller must
// have an object in hand and cannot pass null.
void FormationManager::BreakFormationAuto(Object&) {}
// The wood-cutting order calls this first, and half a second later passes over the men whose
// InFormation is still set.
void FormationManager::BreakFormation() {}
void FormationManager::FormationFollow() {}
void FormationManager::FormationStay() {}
void FormationManager::FormationChargeForward() {}
void FormationManager::FormationLine() {}
void FormationManager::FormationColoumn() {}

void FormationMotor::Line() {}
void FormationMotor::Coloumn() {}
void FormationMotor::Wedge() {}
void FormationMotor::DestroyFormation() {}

void FormationStats::FormationHealthUpdate() {}

void OfficerAI::MoveToFormtion(Object&) {}

void OfficerAT::TargetAnalysisAT() {}

void OfficerCommandAI::RequestAirSupport() {}

void SoldierCutTrees::SelectNearestTree() {}
void SoldierCutTrees::TreeFall() {}
void SoldierCutTrees::Reset() {}

void SoldierManager::SoldiersNearFollowCommand() {}
void SoldierManager::SoldiersStayCommand() {}
void SoldierManager::SoldiersChargeForward() {}
void SoldierManager::SoldiersNearCutTreesCommand() {}
void SoldierManager::SetArmyTarget() {}
void SoldierManager::ManCannon() {}
void SoldierManager::SoldiersEnterVehicle() {}
void SoldierManager::SoldiersExitVehicle() {}
void SoldierManager::SoldiersBoardShip() {}
void SoldierManager::SoldiersShipPassive() {}
void SoldierManager::SoldiersShipReactivate() {}
void SoldierManager::SoldiersExitShip() {}
void SoldierManager::NewRecuitsAtCamp() {}

void SpawnUnitsManager::SpawnInfantry() {}

void VaskelManager::SetRandomVaskelStartLocation() {}

}  // namespace motti
