/*
 * Switches a formation's brain, motor and detector off when the player is more than 700 away, and
 * looks every eight seconds whether he has come back.
 */
#include "infantry/formations/formation_ctrl.h"

#include "infantry/formations/formation_ai.h"
#include "infantry/formations/formation_motor.h"
#include "player/player_motor.h"

namespace motti {

void FormationCTRL::DisableByPlayerRange() {
  if (Disabled || IsPlayerInRange()) return;
  SetDisabled(true);
  StartLoop<&FormationCTRL::MainTimer>();
}

Loop FormationCTRL::MainTimer() {
  while (Disabled) {
    co_await Seconds(8);
    if (IsPlayerInRange()) SetDisabled(false);
  }
}

bool FormationCTRL::IsPlayerInRange() const { return Distance(Position(), PlayerMotor::Instance->PlayerPos) <= 700; }

// This component itself stays enabled, as its own loop has to switch the others on again.
void FormationCTRL::SetDisabled(bool disabled) {
  Disabled = disabled;
  FromFormationAI->FormationDetect->SetShown(!disabled);
  FromFormationAI->SetEnabled(!disabled);
  FromFormationMotor->SetEnabled(!disabled);
}

}  // namespace motti
