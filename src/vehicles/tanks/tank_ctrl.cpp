/*
 * Every six seconds MainTimer measures the distance to the player, and Switch sets motor, brain,
 * control, body and wheels together. TankDisabled keeps the last outcome, so a vehicle that has
 * not crossed its range is left alone. Switch leaves this component on, or no loop would remain to
 * wake the vehicle.
 */
#include "vehicles/tanks/tank_ctrl.h"

#include "platform/physics/body.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {

void TankCTRL::SwitchedOn() { RestartLoop<&TankCTRL::MainTimer>(); }

Loop TankCTRL::MainTimer() {
  while (true) {
    co_await Seconds(6);
    CheckPlayerNear();
    const Ref<ModelView> hull = RefTankMotor->TankMainMeshRend;
    // A seen hull, or one without a mesh, stays on within 800 m, an unseen one within 500: at 600
    // m sight alone decides.
    const bool in_range = DistanceToPlayerSqr < (!hull || hull->IsSeen() ? DisableRangeVisibleSqr : DisableRangeSqr);
    if (in_range == TankDisabled) Switch(in_range);
  }
}

void TankCTRL::CheckPlayerNear() {
  DistanceToPlayerSqr = DistanceSquared(Position(), PlayerMotor::Instance->PlayerPos);
}

void TankCTRL::EnableTank() { Switch(true); }

void TankCTRL::DisableTank() { Switch(false); }

void TankCTRL::Switch(bool on) {
  RefTankMotor->SetEnabled(on);
  RefTankAI->SetEnabled(on);
  RefTankControl->SetEnabled(on);
  if (!on) RefTankAI->Detect->Hide();
  RefTankMotor->TankRigidbody->SetKinematic(!on);
  for (const Ref<RotatorGeneric>& wheel : RefTankMotor->Wheels) wheel->Self().SetShown(on);
  if (RefTankMotor->WheelsFront) RefTankMotor->WheelsFront->SetShown(on);
  TankDisabled = !on;
}

}  // namespace motti
