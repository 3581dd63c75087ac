/*
 * Hands this dugout to the bunker manager once its head count exceeds kRoomFor; exactly kRoomFor
 * men may stay.
 */
#include "economy/buildings/underground_shelter_control.h"

#include "economy/buildings/bunker_manager.h"

namespace motti {

void UndergroundShelterControl::BunkerTroopUpdate() {
  if (SoldiersInBunkers.Count() > BunkerManager::kRoomFor) BunkerManager::Instance->TroopsLeaveFleeBunker(Self());
}

}  // namespace motti
