/*
 * Places single units, cavalry squadrons and the named sniper in a scene. PlaceUnit spawns a
 * template and stamps the sector on its motor; the other two placing functions build on it and
 * then link followers or a manager to the result.
 */
#include "content/infantry/specialists.h"

#include "content/infantry/animals.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/soldier_motor.h"
#include "infantry/spawn_units_manager.h"
#include "infantry/vaskel_manager.h"

namespace motti {

Object& PlaceUnit(const Template& kind, Vec3 place, float heading, int sector) {
  Object& unit = Spawn(&kind, place, FromHeading(heading));
  // A soldier's motor is sought on the unit itself, a rider's also among its children. A unit with
  // neither is placed without a sector.
  if (const Ref<SoldierMotor> body = unit.Get<SoldierMotor>()) body->Sector = sector;
  if (const Ref<CavalryMotor> rider = unit.GetInChildren<CavalryMotor>()) rider->Sector = sector;
  return unit;
}

void PlaceSquadron(Side side, int riders, Vec3 place, float heading, int sector) {
  using namespace templates;
  Object& ensign =
      PlaceUnit(*BySide(side, &kCavalryFlagbearerFinnish, &kCavalryFlagbearerSoviet), place, heading, sector);
  for (int i = 0; i < riders; ++i) {
    // Riders go in pairs: i = 0 and 1 ride 4 m behind at -1.5 and 1.5, i = 2 and 3 ride 8 m
    // behind.
    const int rank = i / 2 + 1;
    const Vec3 behind = ensign.ToWorld({i % 2 == 0 ? -1.5f : 1.5f, 0.5f, -4 * rank});
    const Object& horse = PlaceUnit(*BySide(side, &kCavalryFinnish, &kCavalrySoviet), behind, heading, sector);
    horse.GetInChildren<CavalryMotor>()->CavalryFlagBearerToFollow = ensign;
  }
}

void PlaceVaskel(std::initializer_list<Vec3> places, float heading, int sector) {
  VaskelManager& manager = NewObject("VaskelManager").Add<VaskelManager>();
  for (const Vec3& place : places) manager.VaskelStartLocations.Add(manager.Self().AddChild("Hide", place));
  // Needs at least one place. He stands at the first until the manager, its list now full, draws
  // one.
  manager.Vaskel = PlaceUnit(templates::kVaskel, *places.begin(), heading, sector);
  manager.SetRandomVaskelStartLocation();
}

void SwitchOnRandomSpawning() { SpawnUnitsManager::Instance->SpawnOn = true; }

}  // namespace motti
