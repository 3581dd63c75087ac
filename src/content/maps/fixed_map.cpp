/*
 * Gives fixed maps one way to tell the managers about missions, strongholds and starting places.
 * The setters write straight into the managers' tables, so the manager instances must exist before
 * any call.
 */
#include "content/maps/fixed_map.h"

#include "campaign/mission_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "shell/start_manager.h"

namespace motti {
namespace {

constexpr int kStartSectors = 8;

// A little above the ground, so that he settles on it.
Object& Spot(std::string_view name, Vec3 place, float heading = 0) {
  return NewObject(name, place + kUp * 0.2f, {0, heading, 0});
}

void FillUnsetStarts(Side side, Object& start) {
  StartManager& starts = *StartManager::Instance;
  // Only the first start of a side fills the tables, so later calls do not wipe what was set in
  // between.
  if (!starts.SectorStartLocations(side).IsEmpty()) return;
  // One more than the sectors, so that a sector number from 1 to 8 is itself the index.
  starts.SectorStartLocations(side) = List<Ref<Object>>::Filled(kStartSectors + 1, start);
  starts.PilotStartLocations(side) = {start};
}

}  // namespace

void SetEveryMission(const Mission& mission) {
  for (Mission& row : MissionManager::Instance->Missions) row = mission;
}

void RegisterStronghold(StrongpointControl& stronghold, int sector, std::string_view name) {
  List<Ref<Object>>& held = StrongholdManager::Instance->Strongholds(stronghold.Faction, sector);
  stronghold.StrongholdName = name;
  stronghold.SectorNr = sector;
  // The count is read before the stronghold is added, so numbers start at 0 in each side's sector.
  // Faction must be set by then, as it picks the list.
  stronghold.StrongholdNr = held.Count();
  held.Add(stronghold.Self());
  StrongholdManager::Instance->StartStrongholds(stronghold.Faction, sector).Add(stronghold.Self());
}

void SetStart(Side side, int start_sector, Vec3 place, float heading) {
  Object& start = Spot("Start", place, heading);
  FillUnsetStarts(side, start);
  // If the first call is for sector 3, all nine entries hold its start; a later call for 5
  // replaces only entry 5.
  StartManager::Instance->SectorStartLocations(side)[start_sector] = start;
}

void SetPilotStart(Side side, Vec3 place, float heading) {
  Object& start = Spot("PilotStart", place, heading);
  FillUnsetStarts(side, start);
  StartManager::Instance->PilotStartLocations(side) = {start};
}

}  // namespace motti
