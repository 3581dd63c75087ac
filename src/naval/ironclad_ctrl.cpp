/*
 * Runs one loop that wakes every eight seconds, checks the distance to the player, then the
 * waypoint, then whether the ship has stalled. It applies no force itself: it sets Waypoint,
 * SailingToWaypoint and Reverse on the motor, which reads them while the ship sails by itself.
 */
#include "naval/ironclad_ctrl.h"

#include "campaign/strategy_manager.h"
#include "common/sectors.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_col.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_motor.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr float kStuckSpeed = 3;
constexpr int kOpenSeaSector = 11;

}  // namespace

void IroncladCTRL::Started() {
  ship_ = Self().Get<IroncladControl>();
  motor_ = ship_->FromIroncladMotor;
  StartLoop<&IroncladCTRL::MainTimer>();
}

Loop IroncladCTRL::MainTimer() {
  while (true) {
    co_await Seconds(8);
    CheckRange();
    if (UnionStrategyManager::Instance->NavyWaypointPrimary) CheckReturnToWaypoint();
    // Reverse lasts for one round at a time. A ship at Speed 2 is set astern, and the next round
    // clears the flag whatever the speed, so it gets eight seconds of backing before it tries
    // ahead again.
    motor_->Reverse = !motor_->Reverse && std::abs(motor_->Speed) < kStuckSpeed;
  }
}

void IroncladCTRL::CheckRange() {
  const bool far = Distance(Position(), PlayerMotor::Instance->Position()) > DisablingRange;
  const int sector = WarManager::Instance->ActiveSector;
  // In these two sectors distance does not switch a ship off, but a near ship still goes on to the
  // next line, so one that was disabled can wake.
  if (far && (sector == sectors::kSandbox || sector == kOpenSeaSector)) return;
  if (far != ShipDisabled) SetShipDisabled(far);
}

void IroncladCTRL::SetShipDisabled(bool disabled) {
  ShipDisabled = disabled;
  motor_->SetEnabled(!disabled);
  if (ship_->RefIroncladAI) ship_->RefIroncladAI->SetEnabled(!disabled);
  if (const Ref<IroncladCol> hull = Self().Get<IroncladCol>()) hull->SetEnabled(!disabled);
  if (disabled) {
    ship_->BoatRigidbody->Sleep();
  } else {
    ship_->BoatRigidbody->WakeUp();
  }
  for (const Ref<Object>& part : {ShipObject, Detection, NavCols}) {
    if (part) part->SetShown(!disabled);
  }
}

void IroncladCTRL::CheckReturnToWaypoint() {
  if (WarManager::Instance->ActiveSector != sectors::kSandbox) return;
  const UnionStrategyManager& strategy = *UnionStrategyManager::Instance;
  if (ship_->ShipType == ShipKind::kIronclad) {
    // The ironclad stops steering for its goal within 250, while a gunboat with marines closes to
    // 10.
    SteerFor(*strategy.NavyWaypointPrimary, 250);
  } else if (ship_->ShipType == ShipKind::kSteamerGunboat && ship_->Marines > 0) {
    SteerFor(*strategy.NavyLandMarinesPosition, 10);
  } else if (ship_->ShipType == ShipKind::kSteamerGunboat) {
    motor_->SailingToWaypoint = false;
  }
}

void IroncladCTRL::SteerFor(const Object& goal, float arrival_distance) {
  if (Distance(goal.Position(), Position()) <= arrival_distance) {
    motor_->SailingToWaypoint = false;
  } else if (ship_->Faction == Side::kSoviet) {
    motor_->Waypoint = goal.Position();
    // An escort has its Waypoint refreshed but not the flag, because the motor would otherwise
    // turn it towards the waypoint as well as the flagship.
    if (motor_->Opmode != ShipOpmode::kEscort) motor_->SailingToWaypoint = true;
  }
}

}  // namespace motti
