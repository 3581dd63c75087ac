/*
 * Two loops measure the distance to the player every eight seconds. One runs while the man is
 * switched on and notes whether the player is within 20 m. The other runs after WaitForPlayer has
 * marked him disabled, and EnableSoldier ends it.
 */
#include "infantry/soldier_ctrl.h"

#include "infantry/soldier_motor.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"

namespace motti {
namespace {

constexpr float kCheckInterval = 8;
constexpr float kNearRange = 20;

}  // namespace

void SoldierCTRL::WaitForPlayer() {
  Disabled = true;
  StartLoop<&SoldierCTRL::MainTimer>();
}

void SoldierCTRL::EnableSoldier() {
  if (NavalCrew) return;
  StopLoop<&SoldierCTRL::MainTimer>();
  // Tested after the loop is stopped, so a dead man is neither woken nor watched any longer.
  if (FromSoldierMotor->Dead) return;
  Disabled = false;
  FootBrain& brain = *FromSoldierMotor->Brain();
  brain.Detector()->Show();
  brain.Enable();
  FromSoldierMotor->SetPresent(true);
}

bool SoldierCTRL::IsPlayerWithin(float range_unseen, float range_seen) const {
  // The range depends on whether his mesh is in view at this moment.
  const float range = FromSoldierMotor->SoldierLOD1MeshRend->IsSeen() ? range_seen : range_unseen;
  return Distance(Position(), PlayerMotor::Instance->PlayerPos) < range;
}

// Going below deck ends the loop.
void SoldierCTRL::SwitchedOn() { RestartLoop<&SoldierCTRL::NearPlayerCheckTimer>(); }

Loop SoldierCTRL::NearPlayerCheckTimer() {
  while (true) {
    co_await Seconds(kCheckInterval);
    FromSoldierMotor->NearPlayer = Distance(Position(), PlayerMotor::Instance->PlayerPos) < kNearRange;
  }
}

Loop SoldierCTRL::MainTimer() {
  while (true) {
    co_await Seconds(kCheckInterval);
    if (IsPlayerWithin(DisableRange, DisableRangeVisible)) EnableSoldier();
  }
}

}  // namespace motti
