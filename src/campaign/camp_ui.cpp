/*
 * Takes the name once, when the panel is switched on, and the count anew every frame, both from
 * the active camp's StrongpointControl.
 */
#include "campaign/camp_ui.h"

#include "campaign/camp_manager.h"
#include "campaign/strongpoint_control.h"
#include "platform/ui/widgets.h"
#include "shell/game_manager.h"

namespace motti {

void CampUI::SwitchedOn() {
  if (const Ref<Object> camp = CampManager::Instance->ActiveCamp)
    CampName->SetText(camp->Get<StrongpointControl>()->StrongholdName);
}

void CampUI::Frame() {
  const Ref<Object> camp = CampManager::Instance->ActiveCamp;
  // Without an active camp the last count stays.
  if (!camp) return;
  SoldierCount->SetText(
      fmt::format("Soldiers: {}", camp->Get<StrongpointControl>()->SoldiersNear(PlayerSide()).Count()));
}

}  // namespace motti
