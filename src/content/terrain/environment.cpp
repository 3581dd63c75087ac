/*
 * Sets up the sun, the weather and the managers of the terrain for a battle. AddEnvironment puts
 * the managers on battle.Managers, then hands the new WeatherManager to helpers that create the
 * snow, clouds and frost and store references to them in it. The effects, cloud layers and frost
 * veils start hidden. From then on Haze reads the weather every frame and moves the sky's fog
 * after it.
 */
#include "content/terrain/environment.h"

#include "content/effects/effects.h"
#include "content/scenes/battle.h"
#include "content/terrain/falling_trees.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/sky.h"
#include "shell/game_main_ui.h"
#include "terrain/cloud_control.h"
#include "terrain/day_night_cycle.h"
#include "terrain/snow_control.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_manager.h"
#include "terrain/terrain_mod_manager.h"
#include "terrain/tree_manager.h"
#include "terrain/weather_manager.h"

namespace motti {
namespace {

// Thickens the air as the snow falls harder, slowly enough not to be noticed.
class Haze final : public Component {
  void Frame() override {
    const WeatherManager& weather = *WeatherManager::Instance;
    // The order of the tests decides: a blizzard wins over any snowfall, and a heavier snowfall
    // over a lighter one. Light snowfall leaves the wanted fog at 0.
    const float wanted = weather.Blizzard                     ? 1
                         : weather.Snowfall.Heavy->IsShown()  ? 0.35f
                         : weather.Snowfall.Medium->IsShown() ? 0.15f
                                                              : 0;
    // The fog moves by at most 0.1 a second, so it takes 3.5 seconds from clear air to heavy
    // snowfall and ten to a blizzard.
    Use<Sky>().Fog = MoveTowards(Use<Sky>().Fog, wanted, 0.1f * kFrameTime);
  }
};

void AddSun(Object& managers) {
  DayNightCycle& cycle = managers.Add<DayNightCycle>();
  // Its path leans to the south, so that even at noon it stands low.
  cycle.SunParent = NewObject("SunParent", kZero, {-55, 0, 0});
  // The rotator is a child of the leaning parent, so turning it carries the lamp along the tilted
  // path and leaves the lean itself alone.
  cycle.SunRotator = cycle.SunParent->AddChild("SunRotator");
  cycle.SunRotator->AddChild("Sun", kZero, {90, 0, 0}).Add<Lamp>(LampKind::kSun);
}

// The weather switches these in summer too. Only their hidden parent keeps the air clear then.
void AddSnow(WeatherManager& weather) {
  Object& snow = NewObject("Snow");
  snow.Add<SnowControl>();
  snow.Add<Haze>();
  const auto add = [&](std::string_view name, const Effect& effect) {
    return Ref(AddHiddenEffect(snow, name, effect));
  };
  // The grades are filled by position, from light to heavy. Haze reads Medium and Heavy by name,
  // so a swapped pair would give the wrong fog.
  weather.Snowfall = {add("Snowfall", effects::kLightSnowfall), add("Snowfall", effects::kSnowfall),
                      add("Snowfall", effects::kHeavySnowfall)};
  weather.SnowBlizzard = add("SnowBlizzard", effects::kBlizzard);
  weather.SnowBlizzardDrift = add("SnowBlizzardDrift", effects::kHeavyDrift);
  // The two sets are alike: it is the light of the night that turns one blue. Like the three snowfalls, all six go by
  // one name: a player sees only that snow drifts.
  for (WeatherManager::Grades* drift : {&weather.SnowDriftWhite, &weather.SnowDriftBlue}) {
    *drift = {add("SnowDrift", effects::kLightDrift), add("SnowDrift", effects::kDrift),
              add("SnowDrift", effects::kHeavyDrift)};
  }
}

void AddClouds(WeatherManager& weather) {
  Object& holder = NewObject("Clouds");
  // The control sits on the weather manager's own object, while the layers hang under a separate
  // holder that it is given here.
  weather.Self().Add<CloudControl>().CloudHolder = holder;
  const auto add = [&](std::string_view name, float cover) {
    Object& layer = holder.AddChild(name);
    layer.Add<CloudLayer>().Cover = cover;
    layer.Hide();
    return Ref(layer);
  };
  // The three layers share a name and differ in cover alone, from 0.3 for light clouds to 0.8 for
  // heavy grey ones.
  weather.CloudsLight = add("CloudLayer", 0.3f);
  weather.CloudsHeavy = add("CloudLayer", 0.55f);
  weather.CloudsHeavyGrey = add("CloudLayer", 0.8f);
}

void AddCold(const Battle& battle, WeatherManager& weather) {
  constexpr Colour kIce = Colour::Hex(0x6fb4ff);
  weather.WarmOrangeColor = Colour::Hex(0xffc27a);
  weather.ColdTempColorWhite1 = theme::kInk;
  for (std::size_t i = 0; i < weather.ColdTempColors.size(); ++i) {
    // Counting from i + 1 makes the last colour pure ice and the first already a little blue. With
    // four entries the shares would be 0.25, 0.5, 0.75 and 1.
    weather.ColdTempColors[i] = theme::kInk.MixedWith(kIce, (i + 1.0f) / weather.ColdTempColors.size());
  }
  const auto add_frost = [&](std::string_view name, float alpha, float opening) {
    return battle.Veils.Overlay(name, Image::Form::kFrost, Colour::Hex(0xe4f1ff, alpha), opening).Hidden();
  };
  battle.Ui.FrostDmgCrystals = add_frost("Frost", 0.7f, 0.9f);
  // The full frost is denser than the first one and leaves a smaller opening, 0.5 against 0.9.
  battle.Ui.FrostDmgMaxCrystals = add_frost("FullFrost", 0.92f, 0.5f);
}

}  // namespace

void AddEnvironment(const Battle& battle) {
  // The three sets run from coarse to fine: at each step the pixel error halves and the base map
  // distance doubles. Their order carries the meaning, so a new set must go in at its proper
  // place.
  battle.Managers.Add<TerrainManager>().Drawings = {{
      {.PixelError = 20,
       .BaseMapDistance = 150,
       .DetailDensity = 0.3f,
       .DetailDistance = 30,
       .BillboardDistance = 40,
       .TreeDistance = 400},
      {.PixelError = 10,
       .BaseMapDistance = 300,
       .DetailDensity = 0.6f,
       .DetailDistance = 50,
       .BillboardDistance = 70,
       .TreeDistance = 700},
      {.PixelError = 5,
       .BaseMapDistance = 600,
       .DetailDensity = 1,
       .DetailDistance = 80,
       .BillboardDistance = 120,
       .TreeDistance = 1200},
  }};
  battle.Managers.Add<TerrainCraterManager>();
  battle.Managers.Add<TerrainModManager>();
  RegisterFallingTrees(battle.Managers.Add<TreeManager>());
  AddSun(battle.Managers);

  // The manager must exist before the three helpers run, since they write straight into its
  // fields.
  WeatherManager& weather = battle.Managers.Add<WeatherManager>();
  AddSnow(weather);
  AddClouds(weather);
  AddCold(battle, weather);
}

}  // namespace motti
