/*
 * Refills the panel in each frame from the stronghold entered last, and leaves it untouched until
 * there is one.
 */
#include "campaign/stronghold_ui.h"

#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "platform/ui/widgets.h"
#include "shell/captions.h"
#include "shell/game_manager.h"

namespace motti {

void StrongholdUI::Frame() {
  const Ref<Object> active = StrongholdManager::Instance->ActiveStronghold;
  if (!active) return;
  StrongpointControl& stronghold = *active->Get<StrongpointControl>();
  StrongholdName->SetText(stronghold.StrongholdName);
  // Counts the player's side, whoever holds the place, and includes the player himself while he is
  // inside.
  SetCaption(*SoldierCount, {"Garrison: {}", "Гарнизон: {}", "Guarnición: {}", "Besatzung: {}", "Varuskunta: {}"},
             stronghold.SoldiersNear(PlayerSide()).Count());
}

}  // namespace motti
