/*
 * Fills the panel from the active bunker and passes the order to leave on to BunkerManager.
 */
#include "economy/buildings/bunker_ui.h"

#include "economy/buildings/bunker_control.h"
#include "economy/buildings/bunker_manager.h"
#include "platform/ui/widgets.h"

namespace motti {

void BunkerUI::UpdateBunkerDisplay() {
  // ActiveBunker must be set and carry a BunkerControl; BunkerDetect sees to that before it calls.
  const BunkerControl& bunker = *BunkerManager::Instance->ActiveBunker->Get<BunkerControl>();
  BunkerName->SetText(bunker.BunkerName);
  BunkerHP->SetText(std::to_string(RoundToInt(bunker.HP)));
}

void BunkerUI::TroopsLeaveBunkerCommand() { BunkerManager::Instance->TroopsLeaveBunkerCommand(); }

}  // namespace motti
