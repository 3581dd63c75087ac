#include "content/terrain/environment.h"

#include "content/scenes/battle.h"
#include "platform/render/lamp.h"
#include "terrain/day_night_cycle.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/tree_manager.h"
#include "terrain/weather_manager.h"

namespace motti {
namespace {

void AddSun(Object& managers) {
  DayNightCycle& cycle = managers.Add<DayNightCycle>();
  // Its path leans to the south, so that even at noon it stands low.
  cycle.SunParent = NewObject("SunParent", kZero, {-55, 0, 0});
  cycle.SunRotator = cycle.SunParent->AddChild("SunRotator");
  cycle.SunRotator->AddChild("Sun", kZero, {90, 0, 0}).Add<Lamp>(LampKind::kSun);
}

}  // namespace

void AddEnvironment(const Battle& battle) {
  battle.Managers.Add<TerrainCraterManager>();
  battle.Managers.Add<TerrainModManager>();
  battle.Managers.Add<TreeManager>();
  battle.Managers.Add<WeatherManager>();
  AddSun(battle.Managers);
}

}  // namespace motti
