// Operations that are declared but not yet written.
#include "vehicles/rotator_generic.h"
#include "vehicles/sleds/sled_control.h"
#include "vehicles/sleds/sled_manager.h"
#include "vehicles/sleds/sled_motor.h"
#include "vehicles/sleds/sled_ui.h"
#include "vehicles/tanks/flame_tank_col.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_ctrl.h"
#include "vehicles/tanks/tank_detect.h"
#include "vehicles/tanks/tank_front_col.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_motor.h"
#include "vehicles/tanks/tank_ui.h"
#include "vehicles/trains/railroad_nav_col.h"
#include "vehicles/trains/rolling_stock.h"
#include "vehicles/trains/train_ai.h"
#include "vehicles/trains/train_car.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_engine_col.h"
#include "vehicles/trains/train_manager.h"
#include "vehicles/trains/train_nav_col_detect.h"
#include "vehicles/trains/train_ui.h"

namespace motti {

// UpdateRotation calls this on each tick on which Rotating holds; with an empty body the model
// keeps its angle while the tick counter and the visibility checks run on.
void RotatorGeneric::Rotate() {}

// Runs from the repeating timer of sled number 1, so an empty body offers no sled and leaves
// ActiveSled as it was.
void SledControl::CheckArea() {}

void SledUI::EnterSled() {}
void SledUI::ExitSled() {}

// MainTimer reads Opmode after this call to choose its next wait, so a body sets the pace of the
// loop as well as the mode; an empty one changes neither.
void TankAI::UpdateAI() {}
void TankAI::TargetSelection() {}
void TankAI::SetGunElevationToTarget() {}
void TankAI::CrewFleeTank() {}
void TankAI::StopAI() {}
void TankAI::TruckMacgineGunnerDead() {}
void TankAI::FireCannon() {}
void TankAI::FireSalvoMG() {}

void TankControl::HpUpdate() {}
void TankControl::TankDetroyed() {}
// Returns without starting a reload, so ReadyToFire keeps its value.
void TankControl::FireShot() {}
void TankControl::FireMG() {}
void TankControl::MachineGunButtonDownClick() {}
void TankControl::MachineGunButtonUpClick() {}
void TankControl::FireFlameThrower() {}
// Reached both from a timer and when the flame fuel runs out, so a body must bear being run twice
// for one burst.
void TankControl::FlameThrowerOff() {}
void TankControl::BM13RocketsFire() {}
void TankControl::RefuelAttemptSet() {}

void TankCTRL::CheckPlayerNear() {}
void TankCTRL::EnableTank() {}
void TankCTRL::DisableTank() {}

void TankManager::RegisterTanks() {}
// The parameter has no name because the body does not read it; its type must stay, as it is part
// of the declared signature.
void TankManager::SpawnT26Tank(Side) {}
void TankManager::EnterTank() {}
void TankManager::ExitTank() {}
void TankManager::TanksNearFollowCommand() {}
void TankManager::TanksStayCommand() {}
void TankManager::TanksStandGroundCommand() {}
void TankManager::TanksChargeCommand() {}
void TankManager::TanksFormLineCommand() {}

void TankUI::EnterTankClick() {}
// TankControl::Destruct calls this too if the player is still driving when the wreck is removed,
// so it can run without a click.
void TankUI::ExitTankClick() {}
void TankUI::FireTankGun() {}
void TankUI::FireBM13Rocket() {}
void TankUI::MGButtonDown() {}
void TankUI::MGButtonUp() {}
void TankUI::CannonSightOnOff() {}
void TankUI::SoldiersEnterVehicleClick() {}
void TankUI::SoldiersExitVehicleClick() {}
void TankUI::TanksFollowButtonClick() {}
void TankUI::TanksStayButtonClick() {}
void TankUI::TanksStandGroundButtonClick() {}
void TankUI::TanksChargeButtonClick() {}
void TankUI::TanksFormLineClick() {}
void TankUI::SetTankCommandButtonsLow() {}
void TankUI::SetTankCommandButtonsHigh() {}

void RollingStock::NewRailDirection(Ref<Object>) {}
void RollingStock::CourseCorrection() {}

void TrainEngine::UpdateHP() {}
void TrainEngine::TrainDestroyed() {}
// Takes a reference, so the caller must have an object to pass, whereas the Ref that
// NewRailDirection takes may be empty.
void TrainEngine::TrainCollision(Object&) {}
void TrainEngine::OperateTrain() {}
void TrainEngine::ExitTrain() {}

void TrainUI::BoardTrain() {}
void TrainUI::OperateTrain() {}
void TrainUI::ExitTrain() {}
void TrainUI::SteamSliderValueUpdate() {}
void TrainUI::ReversePower() {}
void TrainUI::FrontCamera() {}
void TrainUI::ExitFrontCamera() {}

}  // namespace motti
