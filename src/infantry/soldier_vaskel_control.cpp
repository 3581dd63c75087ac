/*
 * Decides once, at the start, whether the label shows, by the player's side at that moment.
 */
#include "infantry/soldier_vaskel_control.h"

#include "infantry/soldier_ai.h"
#include "shell/game_manager.h"

namespace motti {

void SoldierVaskelControl::Started() { RefSoldierMotor->DisplayText->SetShown(PlayerSide() == Side::kFinnish); }

}  // namespace motti
