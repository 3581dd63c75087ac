#include "economy/buildings/bunker_control.h"

#include "economy/buildings/bunker_manager.h"
#include "shell/time_manager.h"

namespace motti {

void BunkerControl::Started() { StartLoop<&BunkerControl::MainTimer>(); }

Loop BunkerControl::MainTimer() {
  while (true) {
    co_await Seconds(8);
    BunkerLight->SetShown(TimeManager::Instance->IsLampTime());
  }
}

void BunkerControl::BunkerTroopUpdate() {
  if (SoldiersInBunkers.Count() > BunkerManager::kRoomFor) BunkerManager::Instance->TroopsLeaveFleeBunker(Self());
}

}  // namespace motti
