/*
 * The same kind of battle as SandboxUnitSpawner lays out, with fewer sorts of scenery and its own
 * rolls. The bases are spawned first and the forces after the houses, and no step here depends on
 * the season.
 */
#include "sandbox/sandbox_unit_spawner_500.h"

#include "economy/build_manager.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {

// Nothing in Started calls this, so a caller has to ask for these houses.
void SandboxUnitSpawner500::SpawnBigHouses() {
  Scatter({.Tries = {10, 19}, .X = {-500, 499}, .Z = {-500, 499}, .DryAbove = 2},
          [](Vec3 site) { Place(BuildManager::Instance->House, site); });
}

void SandboxUnitSpawner500::Started() {
  // Just the first base of each side has its field hospital moved beside it.
  SpawnBases(1);
  SpawnHouses();
  SpawnForces();
  SpawnReindeer();
  SpawnSled();
  ScheduleMovePlayer();
  SpawnAntiAircraftGuns();
}

// The Finnish shares are 60% PanzerIVT1, 30% StuG3F and 10% Tiger. The Soviet ones are 10% each
// for T28RUS and OT130FlameTank, 24% BM10, 42% T34 and 14% T26RUS, with no share left for an empty
// roll.
const Template* SandboxUnitSpawner500::RollTank(Side side) const {
  const BuildManager& kinds = *BuildManager::Instance;
  if (side == Side::kFinnish)
    return random::Chance(0.6f) ? kinds.PanzerIVT1 : random::Chance(0.75f) ? kinds.StuG3F : kinds.Tiger;
  if (random::Chance(0.2f)) return random::Chance(0.5f) ? kinds.T28RUS : kinds.OT130FlameTank;
  if (random::Chance(0.3f)) return kinds.BM10;
  return random::Chance(0.75f) ? kinds.T34 : kinds.T26RUS;
}

// 20% mortars, 0.8 * 0.7 = 56% howitzers and 24% Nebelwerfer41.
const Template* SandboxUnitSpawner500::RollFinnishGun() const {
  const BuildManager& kinds = *BuildManager::Instance;
  return random::Chance(0.2f) ? kinds.Mortar : random::Chance(0.7f) ? kinds.M1902_76mmHowitzerFIN : kinds.Nebelwerfer41;
}

const Template* SandboxUnitSpawner500::RollSovietAirplane() const {
  return random::Chance(0.7f) ? BuildManager::Instance->I16 : AirplaneManager::Instance->TupolevSB2RUS;
}

void SandboxUnitSpawner500::SpawnHouses() {
  Scatter({.Tries = {20, 39}, .X = {-600, 599}, .Z = {-600, 599}, .DryAbove = 2},
          [](Vec3 site) { Place(BuildManager::Instance->PlankHouseSummer, site); });
}

}  // namespace motti
