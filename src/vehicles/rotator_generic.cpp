/*
 * Turns a model about one local axis on a timed loop that restarts whenever the component is
 * switched on. The loop looks at visibility on some ticks and keeps the answer in Rotating, which
 * decides whether the ticks in between turn the model.
 */
#include "vehicles/rotator_generic.h"

#include "platform/render/model_view.h"
#include "vehicles/tanks/tank_ctrl.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

constexpr float kTick = 0.033f;
constexpr int kLastTick = 30;
constexpr int kTicksPerCheck = 3;
constexpr float kVehicleRange = 150;

}  // namespace

void RotatorGeneric::Rotate() {
  const float angle = Speed * 10 * kFrameTime * (InvertRotation ? -1.0f : 1.0f);
  if (AxisX || AxisY || AxisZ) Self().Turn((AxisX ? kRight : AxisY ? kUp : kForward) * angle);
}

void RotatorGeneric::Created() {
  if (!MeshRend) MeshRend = RefTankCTRL ? RefTankCTRL->RefTankMotor->TankMainMeshRend : Self().Get<ModelView>();
  if (!MeshRend) Disable();
}

void RotatorGeneric::SwitchedOn() { RestartLoop<&RotatorGeneric::UpdateRotation>(); }

Loop RotatorGeneric::UpdateRotation() {
  while (true) {
    co_await Seconds(kTick);
    // While rotation is off the counter stands still too, so Rotating keeps its last answer until
    // the next check after it is turned on.
    if (!RotationOn) continue;
    // The counter runs from 0 to 30 and checks fall on 0, 3, 6 and so on to 30; as 0 follows 30
    // directly, that makes 11 checks in 31 ticks.
    if (++FrameCounter > kLastTick) FrameCounter = 0;
    if (FrameCounter % kTicksPerCheck == 0) CheckVisible();
    if (Rotating) Rotate();
  }
}

void RotatorGeneric::CheckVisible() {
  if (!MeshRend) return Disable();
  // Distances are compared squared, so 150 becomes 22,500. Without a vehicle the distance does not
  // count.
  const bool far = RefTankCTRL && RefTankCTRL->DistanceToPlayerSqr > Squared(kVehicleRange);
  Rotating = !far && MeshRend->IsSeen();
}

}  // namespace motti
