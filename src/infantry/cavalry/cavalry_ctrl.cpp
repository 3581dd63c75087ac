/*
 * Switches the rider's brain, motor, colliders and horse on or off together, and while they are
 * off checks every eight seconds whether the player is back. The check runs here because the brain
 * is switched off with the rest.
 */
#include "infantry/cavalry/cavalry_ctrl.h"

#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"

namespace motti {

void CavalryCTRL::DisableSoldierImplement() {
  SetDisabled(true);
  StartLoop<&CavalryCTRL::MainTimer>();
}

void CavalryCTRL::EnableCavalry() {
  StopLoop<&CavalryCTRL::MainTimer>();
  // A man who died meanwhile stays off.
  if (!FromCavalryMotor->Dead) SetDisabled(false);
}

bool CavalryCTRL::IsPlayerWithin(float range_unseen, float range_seen) const {
  // With both ranges at 0 the answer is no at any distance.
  const float range = FromCavalryMotor->SoldierSkinnedMesh->IsSeen() ? range_seen : range_unseen;
  return Distance(Position(), PlayerMotor::Instance->PlayerPos) < range;
}

Loop CavalryCTRL::MainTimer() {
  while (true) {
    co_await Seconds(8);
    if (IsPlayerWithin(DisableRange, DisableRangeVisible)) EnableCavalry();
  }
}

void CavalryCTRL::SetDisabled(bool disabled) {
  Disabled = disabled;
  FromCavalryAI->SetEnabled(!disabled);
  FromCavalryAI->SoldierDetect->SetShown(!disabled);
  FromCavalryMotor->SetEnabled(!disabled);
  Self().Get<Collider>()->SetEnabled(!disabled);
  FromHorseControl->HorseAnimator->SetEnabled(!disabled);
  FromHorseControl->SetSolid(!disabled);
}

}  // namespace motti
