// Operations that are declared and not yet written. Whoever writes a class deletes its lines.
#include "naval/dock_control.h"
#include "naval/dock_detect.h"
#include "naval/dock_ui.h"
#include "naval/health_bar_naval.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_col.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_crew.h"
#include "naval/ironclad_ctrl.h"
#include "naval/ironclad_detect.h"
#include "naval/ironclad_land_target_control.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/ironclad_nav_col_detect.h"
#include "naval/ironclad_soldier_detect.h"
#include "naval/naval_stronghold_control.h"
#include "naval/naval_stronghold_detect.h"
#include "naval/navy_manager.h"
#include "naval/rubble_control.h"
#include "naval/ship_ui.h"
#include "naval/shipyard.h"
#include "naval/text3d_rot_to_cam_naval.h"
#include "naval/torpedo_mine_control.h"

namespace motti {

// An empty body returns at once and leaves the ship as it was, so a caller such as
// ShipUI::BoardShip goes straight on to its next step.
void IroncladControl::UpdateHP() {}
void IroncladControl::UpdateDisplayText() {}
void IroncladControl::PlayerBoardShip() {}
void IroncladControl::PlayerOperateShip() {}
void IroncladControl::AnkerDown() {}
void IroncladControl::PlayerExitShip() {}
void IroncladControl::BoatKinematic() {}
void IroncladControl::BoatNonKinematic() {}
void IroncladControl::CrewKinematic() {}
void IroncladControl::CrewNonKinematic() {}
void IroncladControl::TerrainCollision() {}
void IroncladControl::CannonsFire() {}
void IroncladControl::CannonsReloadUpdate() {}
// The argument has no name because the body does not read it. Its type still has to match the
// declaration.
void IroncladControl::CannonsSetElevation(float) {}
void IroncladControl::FireSalvoAI(BatterySide, ShellType, float) {}
// Mines keeps its value, so ShipUI::TorpedoMine, which reads it again after this call, writes the
// same number: 3 before, 3 after.
void IroncladControl::DropMine() {}
// Nothing is reported back. ShipUI::TowBarge swaps its buttons after the call without asking
// whether a tow began.
void IroncladControl::StartTow(IroncladControl&) {}
void IroncladControl::EndTow() {}
void IroncladControl::NearDockTrue() {}
void IroncladControl::NearDockFalse() {}
// The empty braces give 0, so a caller that divides by the length must allow for zero.
float IroncladControl::HullLength() const { return {}; }

void IroncladMotor::SetChargePosition() {}
void IroncladMotor::FollowFlagshipSound() {}
void IroncladMotor::UpdateDisplayText() {}

void IroncladAI::TargetSelection() {}
void IroncladAI::ShipNavUpdate() {}

void IroncladCrew::CrewSetup() {}
void IroncladCrew::DisembarkSoldiers() {}

void TorpedoMineControl::MineExplosion(IroncladControl&) {}

// The escort buttons of ShipUI forward straight to these three, and the ships' orders stay
// unchanged.
void IroncladManager::ShipsFollow() {}
void IroncladManager::ShipsStay() {}
void IroncladManager::ShipsCharge() {}
void IroncladManager::CarryPlayerAshore() {}
// An empty reference tests as false. BoardShip, OperateShip and CannonsFire in ShipUI return at
// once on it, and Step leaves the readouts alone.
Ref<IroncladControl> IroncladManager::ActiveShip() const { return {}; }
// On an empty reference NavyManager::Refill skips its clearance test, and
// ShipUI::ExitToDeckButtonClick moves nobody.
Ref<IroncladControl> IroncladManager::PlayersShip() const { return {}; }

void ShipUI::BoardShip() {}
void ShipUI::OperateShip() {}
void ShipUI::AnkerDown() {}
void ShipUI::ExitToDeckButtonClick() {}
void ShipUI::DisembarkSoldiers() {}
void ShipUI::CannonsFront() {}
void ShipUI::CannonsLeft() {}
void ShipUI::CannonsRight() {}
void ShipUI::CannonsFire() {}
void ShipUI::ReActivateCannonsFireButton() {}
void ShipUI::CannonElevationSliderValueChange() {}
void ShipUI::TorpedoMine() {}
void ShipUI::TowBarge() {}
void ShipUI::DetachBarge() {}
void ShipUI::ShipsFollow() {}
void ShipUI::ShipsStay() {}
void ShipUI::ShipsCharge() {}
void ShipUI::ShipNearInfoUIUpdate() {}

void NavyManager::ShipLost(const IroncladControl&) {}
void NavyManager::UpdateNavyCounterUI() {}

void Shipyard::SpawnIroncladAtDock() {}
void Shipyard::SpawnSteamerGunboatAtDock() {}
void Shipyard::SpawnSteamerAtDock() {}
void Shipyard::SpawnMortarBargeAtDock() {}

void DockUI::ResupplyAndRepair() {}
void DockUI::RepairResupplyBackButton() {}
void DockUI::RepairShip() {}
void DockUI::ResupplyCoal() {}
void DockUI::ResupplyCannonShells() {}
void DockUI::BuildShips() {}
void DockUI::BuildBackButton() {}
void DockUI::BuildIronclad() {}
void DockUI::BuildSteamerGunboat() {}
void DockUI::BuildSteamer() {}
void DockUI::BuildMortarBarge() {}

// NavalStrongholdDetect calls this after it lists a new warship and after one leaves. The lists
// change before the call; the flags and Blockaded do not follow from them here.
void NavalStrongholdControl::UpdateStrongpoint() {}

}  // namespace motti
