/*
 * Sets the lamp by the time of day every eight seconds, and asks BunkerManager to clear a crowd.
 */
#include "economy/buildings/bunker_control.h"

#include "economy/buildings/bunker_manager.h"
#include "terrain/day_night_cycle.h"

namespace motti {

void BunkerControl::Started() { StartLoop<&BunkerControl::MainTimer>(); }

Loop BunkerControl::MainTimer() {
  while (true) {
    co_await Seconds(8);
    BunkerLight->SetShown(IsLampTime());
  }
}

void BunkerControl::BunkerTroopUpdate() {
  // Three men may stay, but a fourth makes all except the first leave.
  if (SoldiersInBunkers.Count() > BunkerManager::kRoomFor) BunkerManager::Instance->TroopsLeaveFleeBunker(Self());
}

}  // namespace motti
