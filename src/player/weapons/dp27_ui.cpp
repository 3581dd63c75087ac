/*
 * Sets the player's aiming pose and flag together, and leaves the field of view alone.
 */
#include "player/weapons/dp27_ui.h"

#include "platform/animation/animator.h"
#include "player/player_motor.h"

namespace motti {

void DP27UI::AimButtonClick() {
  PlayerMotor::Instance->HeadAnimator->SetBool("Aim", true);
  PlayerMotor::Instance->Aiming = true;
}

}  // namespace motti
