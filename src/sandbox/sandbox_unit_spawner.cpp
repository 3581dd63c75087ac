/*
 * Builds the sandbox battlefield in one pass when the component starts, and answers the rolls for
 * tanks, guns and airplanes that BattleBuilder leaves open. The bases come first, because later
 * steps place things relative to them. Scenery is scattered by a number of tries over a square
 * around the origin, and a try on ground that is too low places nothing. The kinds come from
 * BuildManager and AirplaneManager, so both must exist by then.
 */
#include "sandbox/sandbox_unit_spawner.h"

#include "common/roll.h"
#include "economy/build_manager.h"
#include "shell/game_manager.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {

void SandboxUnitSpawner::Started() {
  SpawnBases(3);
  SpawnHouses();
  SpawnOilWells();
  SpawnChurches();
  SpawnWarehouses();
  SpawnForces();
  // Reindeer and the sled belong to winter battles here.
  if (GameManager::Instance->Winter) {
    SpawnReindeer();
    SpawnSled();
  }
  ScheduleMovePlayer();
  SpawnAntiAircraftGuns();
  SpawnAntiTankWeapons();
}

// The numbers are running bounds out of a hundred, so a kind's share is its number less the one
// before: the Finnish shares are about 30, 20, 21, 9 and 20. T34 stands twice in the Soviet table,
// for 24 + 10 = 34 in all, and what lies above 84 yields null.
const Template* SandboxUnitSpawner::RollTank(Side side) const {
  const BuildManager& kinds = *BuildManager::Instance;
  if (side == Side::kFinnish) {
    return Roll<const Template*>({{30, kinds.PanzerIVT1},
                                  {50, kinds.PanzerIII},
                                  {71, kinds.StuG3F},
                                  {80, kinds.FlakPanzerIV},
                                  {100, kinds.Tiger}});
  }
  // One Soviet tank in six never reaches the front.
  return Roll<const Template*>({{24, kinds.T34},
                                {39, kinds.SU76},
                                {49, kinds.BM10},
                                {59, kinds.KV1},
                                {69, kinds.T34},
                                {79, kinds.KV2},
                                {84, kinds.T26RUS}});
}

// Each chance applies to what the one before left over: 10% mortars, 0.9 * 0.3 = 27%
// Nebelwerfer41, and the other 63% split into about 22% LeFH18 and 41% Pak40AT.
const Template* SandboxUnitSpawner::RollFinnishGun() const {
  const BuildManager& kinds = *BuildManager::Instance;
  if (random::Chance(0.1f)) return kinds.Mortar;
  if (random::Chance(0.3f)) return kinds.Nebelwerfer41;
  return random::Chance(0.35f) ? kinds.LeFH18 : kinds.Pak40AT;
}

// That makes 30% TupolevSB2RUS, 0.7 * 0.6 = 42% SturmovikIL2 and 28% I16.
const Template* SandboxUnitSpawner::RollSovietAirplane() const {
  if (random::Chance(0.3f)) return AirplaneManager::Instance->TupolevSB2RUS;
  return random::Chance(0.6f) ? AirplaneManager::Instance->SturmovikIL2 : BuildManager::Instance->I16;
}

void SandboxUnitSpawner::SpawnHouses() {
  const BuildManager& kinds = *BuildManager::Instance;
  Scatter({.Tries = {19, 36}, .X = {-600, 599}, .Z = {-600, 599}, .DryAbove = 1.5f}, [&](Vec3 site) {
    const Template* house = random::Chance(0.5f)   ? kinds.House
                            : random::Chance(0.6f) ? kinds.RussianVillageHouse
                                                   : kinds.RussianVillageHouseAlt;
    // Place draws a random heading, so it is read back from the house to turn the barn and the
    // well the same way. Their offsets still run along the world's axes, whichever way the house
    // faces.
    const Quat heading = Place(house, site).Rotation();
    // The ground may rise or fall between the house and its barn, so the height is taken anew.
    const Vec3 barn = GroundAt(site + Vec3{Span{12, 17}.Draw(), 0, 0});
    Spawn(random::Chance(0.5f) ? kinds.BarnOpen : kinds.BarnOpenLow, barn, heading);
    const Vec3 well = GroundAt(site + Vec3{Span{0, 17}.Draw(), 0, Span{12, 23}.Draw()});
    Spawn(random::Chance(0.5f) ? kinds.WaterWell : kinds.WindmillRussian, well, heading);
  });
}

void SandboxUnitSpawner::SpawnOilWells() {
  // Zero tries is a possible draw, so a field may have no oil well.
  Scatter({.Tries = {0, 2}, .X = {-500, 499}, .Z = {-500, 499}, .DryAbove = 1},
          [](Vec3 site) { Place(BuildManager::Instance->OilWell, site); });
}

void SandboxUnitSpawner::SpawnChurches() {
  const BuildManager& kinds = *BuildManager::Instance;
  Scatter({.Tries = {10, 15}, .X = {-500, 499}, .Z = {-500, 499}, .DryAbove = 2},
          [&](Vec3 site) { Place(random::Chance(0.5f) ? kinds.ChurchWoodSmall : kinds.ChapelSmall, site); });
}

void SandboxUnitSpawner::SpawnWarehouses() {
  const BuildManager& kinds = *BuildManager::Instance;
  Scatter({.Tries = {2, 3}, .X = {-500, 499}, .Z = {-500, 499}, .DryAbove = 2}, [&](Vec3 site) {
    // Sunk a quarter of a unit below the sampled ground.
    Place(random::Chance(0.5f) ? kinds.WarehouseWalls : kinds.WarehouseWallsWorkshop, site - kUp * 0.25f);
  });
}

void SandboxUnitSpawner::SpawnAntiTankWeapons() {
  const BuildManager& kinds = *BuildManager::Instance;
  for (const Side side : kBothSides)
    Place(kinds.AntiTankRifle(side), GroundAt(BasePosition(side, kMainBase) + Vec3(4, 0, 4)));
  // On the other side of the base from the rifle, so that the two lie 8 apart.
  Place(kinds.PanzerschreckSupply, GroundAt(BasePosition(Side::kFinnish, kMainBase) + Vec3(-4, 0, 4)));
}

}  // namespace motti
