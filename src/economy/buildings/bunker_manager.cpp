/*
 * Moves men out of a bunker or an underground shelter, which keep the same kind of list and share
 * one routine.
 */
#include "economy/buildings/bunker_manager.h"

#include "economy/buildings/bunker_control.h"
#include "economy/buildings/underground_shelter_control.h"
#include "infantry/soldier_motor.h"

namespace motti {

namespace {

void SendOut(List<Ref<Object>>& soldiers, const List<Ref<Object>>& entry_waypoints) {
  // Missing and dead men go first, so that the one who stays is alive and the loop meets no null.
  soldiers.RemoveIf([](const Ref<Object>& soldier) { return !soldier || soldier->Get<SoldierMotor>()->Dead; });
  // They leave the list when the interior reports them gone.
  for (int i = 1; i < soldiers.Count(); ++i) {
    // Of four men, numbers 1 to 3 move to the same waypoint. With one man or none the waypoints
    // are not touched.
    soldiers[i]->SetPosition(entry_waypoints[0]->Position());
    soldiers[i]->Get<SoldierMotor>()->InBunker = false;
  }
}

}  // namespace

void BunkerManager::TroopsLeaveBunkerCommand() {
  if (ActiveBunker) TroopsLeaveFleeBunker(*ActiveBunker);
}

void BunkerManager::TroopsLeaveFleeBunker(Object& bunker) {
  if (const Ref<BunkerControl> control = bunker.Get<BunkerControl>()) {
    SendOut(control->SoldiersInBunkers, control->EntryWaypoints);
  } else if (const Ref<UndergroundShelterControl> shelter = bunker.Get<UndergroundShelterControl>()) {
    SendOut(shelter->SoldiersInBunkers, shelter->EntryWaypoints);
  }
}

}  // namespace motti
