/*
 * Lets temperature, clouds, snow and wind wander at random and passes them on to the player, the
 * display and the effects. Started draws the first values, an update follows half a second later,
 * and MainTimer then runs one every ten seconds. Within an update the order matters: DriftWeather
 * sets the values, ChillPlayer works out the player's warmth from them, and ShowWarmth displays it
 * and takes health. The effects are switched last, from the new values.
 */
#include "terrain/weather_manager.h"

#include "platform/audio/speaker.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_sources_2d.h"
#include "shell/time_manager.h"
#include "terrain/cloud_control.h"
#include "terrain/day_night_cycle.h"

namespace motti {
namespace {

constexpr float kUpdateInterval = 10;

struct StartWeather {
  float LeastWind, MostWind;
  float LeastCloud, MostCloud;
};

// A campaign ignores the sandbox setting. Any setting other than 0 to 3 gets the roughest weather.
StartWeather StartWeatherOf(const GameManager& game) {
  if (game.IsCampaign()) return {0, 2, 0, 0.35f};
  if (game.SandboxWeatherFactor == 0) return {0, 1, 0, 0.35f};
  if (game.SandboxWeatherFactor == 1) return {0, 2, 0.2f, 0.55f};
  if (game.SandboxWeatherFactor == 2) return {2, 4, 0.4f, 0.75f};
  if (game.SandboxWeatherFactor == 3) return {4, 6, 0.6f, 0.95f};
  return {6, 8, 0.8f, 1};
}

// A null effect hides all three.
void ShowOnly(const WeatherManager::Grades& grades, Ref<Object> effect) {
  for (const Ref<Object>& grade : {grades.Light, grades.Medium, grades.Heavy}) grade->SetShown(grade == effect);
}

}  // namespace

void WeatherManager::WeatherUpdate() {
  DriftWeather();
  ChillPlayer();
  ShowWarmth();
  SwitchSnowfall();
  SwitchDrift();
  if (TimeSinceLastCloudChange >= 30) SwitchClouds();
}

void WeatherManager::BlizzardOn() {
  // The second test keeps a repeated call from restarting the clock of a blizzard that is under
  // way.
  if (TimeSinceLastBlizzard <= 300 || SnowBlizzardDrift->IsShown()) return;
  SnowBlizzardDrift->Show();
  SnowBlizzard->Show();
  ShowOnly(Snowfall, nullptr);
  TimeSinceBlizzardStarted = 0;
  Blizzard = true;
}

void WeatherManager::BlizzardOff() {
  SnowBlizzardDrift->Hide();
  SnowBlizzard->Hide();
  Blizzard = false;
}

void WeatherManager::Started() {
  const StartWeather start = StartWeatherOf(*GameManager::Instance);
  WindDirection = random::Int(0, 360);
  Wind = random::Float(start.LeastWind, start.MostWind);
  CloudFactor = random::Float(start.LeastCloud, start.MostCloud);
  // Snow is at most four times the cloud: a CloudFactor of 0.1 allows up to 0.4, and a clear sky
  // none.
  SnowFactor = random::Chance(0.6f) ? Clamp01(CloudFactor * 4 * random::Unit()) : 0;
  CallAfter<&WeatherManager::WeatherUpdate>(0.5f);
  StartLoop<&WeatherManager::MainTimer>();
}

Loop WeatherManager::MainTimer() {
  while (true) {
    co_await Seconds(kUpdateInterval);
    TimeSinceLastCloudChange += kUpdateInterval;
    TimeSinceLastBlizzard += kUpdateInterval;
    if (Blizzard) {
      TimeSinceBlizzardStarted += kUpdateInterval;
      // The wind drops, which ends the blizzard in the update below.
      if (TimeSinceBlizzardStarted > 120 + random::Int(0, 30)) Wind = random::Float(2, 4);
    }
    WeatherUpdate();
  }
}

void WeatherManager::DriftWeather() {
  const float daylight = TimeManager::Instance->LightOfDay;
  // In winter this runs from -25 at a LightOfDay of 0 to -15 at 1, otherwise from 5 to 20, give or
  // take a quarter of a degree.
  Temperature =
      random::Float(-0.25f, 0.25f) + (GameManager::Instance->Winter ? -25 + daylight * 10 : 5 + daylight * 15);
  // The draw leans slightly downwards, by 0.005 on average, so that the sky tends to clear.
  CloudFactor = Clamp01(CloudFactor + random::Float(-0.11f, 0.1f));
  // Below a CloudFactor of 0.25 the snow shrinks at every update: at 0.1 only 0.4 of it is left
  // each time, so it soon dies out.
  SnowFactor = Clamp01((SnowFactor + random::Float(-0.11f, 0.1f)) * Clamp01(CloudFactor * 4));

  WindDirection += random::Float(-10, 10);
  if (WindDirection >= 360) WindDirection = 0;
  // The gusts lean downwards as well, and more so the stronger the wind: by 0.01 on average below
  // 2, 0.015 below 6 and 0.02 above.
  const float gust = Wind < 2 ? random::Float(-0.42f, 0.4f) : random::Float(Wind < 6 ? -0.63f : -0.64f, 0.6f);
  Wind = Clamp(Wind + gust, 0, 9.9f);
  // The sound reaches its full 0.8 at a wind of about 5.3.
  SoundSources2D::Instance->WindSource->Volume = Clamp(Wind * 0.15f, 0, 0.8f);
}

void WeatherManager::ChillPlayer() {
  PlayerMotor& player = *PlayerMotor::Instance;
  TemperaturePlayer = Temperature;
  WindPlayer = player.InBunker || player.InHouse ? 0 : Wind;
  float change = 0.0005f;
  // A bunker takes precedence over a house if both are set. `change` is the gain for one update,
  // so shelter warms the player over several of them.
  if (player.InBunker) {
    TemperaturePlayer += 10;
    change = 0.05f;
  } else if (player.InHouse) {
    TemperaturePlayer += GameManager::Instance->Winter ? 30 : 10;
    change = 0.25f;
  }
  // In the air or in a tank the weather has no hold on the player, who gets just the small fixed
  // gain.
  if (!player.Flying && !player.DrivingTank) change += WarmthChange(PlayerSide(), TemperaturePlayer);
  player.PlayerTemperatureFactor = Clamp01(player.PlayerTemperatureFactor + change);
}

void WeatherManager::ShowWarmth() {
  GameMainUI& hud = *GameMainUI::Instance;
  SetCaption(*hud.Temperature, {"{}°C  {} m/s", "{}°C  {} м/с", "{}°C  {} m/s", "{}°C  {} m/s", "{}°C  {} m/s"},
             FormatNumber(TemperaturePlayer, "##.#"), FormatNumber(WindPlayer, "#0.0"));

  // Step 0 is warm and step 10 frozen.
  constexpr std::array kStepFloors{0.95f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
  const float warmth = PlayerMotor::Instance->PlayerTemperatureFactor;
  // The step is the number of floors that the warmth does not exceed: 0.75 is under 0.95, 0.9 and
  // 0.8, which makes step 3. A warmth of 0.1 or less makes 10.
  const int step = std::ranges::count_if(kStepFloors, [warmth](float floor) { return warmth <= floor; });
  hud.Health->SetColour(step == 0 ? WarmOrangeColor : step == 1 ? ColdTempColorWhite1 : ColdTempColor(step));
  hud.FrostDmgCrystals->SetShown(step == 9);
  hud.FrostDmgMaxCrystals->SetShown(step == 10);
  if (step < 10) return;
  PlayerStats& player = *PlayerStats::Instance;
  // Being frozen costs 10 health at each update, and 5 once health is down to 30.
  player.Health -= player.Health <= 30 ? 5 : 10;
  player.HealthUpdate();
}

// Under a thin cloud cover, whatever falls goes on falling.
void WeatherManager::SwitchSnowfall() {
  // Tested before the clouds, so that snowfall can end under a clear sky too.
  if (SnowFactor < 0.12f) return ShowOnly(Snowfall, nullptr);
  if (CloudFactor <= 0.25f) return;
  if (SnowFactor < 0.35f) return ShowOnly(Snowfall, SnowFactor < 0.25f ? Snowfall.Light : Snowfall.Medium);
  // From 0.35 up the snow is heavy, except in a blizzard, when all three grades stay hidden.
  if (!Snowfall.Heavy->IsShown()) ShowOnly(Snowfall, Blizzard ? nullptr : Snowfall.Heavy);
}

// A rising wind adds a stronger drift to the weaker ones.
void WeatherManager::SwitchDrift() {
  const Grades& drift = IsLampTime() ? SnowDriftBlue : SnowDriftWhite;
  // Hiding the other colour at each update makes the drift change over when lamp time begins or
  // ends.
  ShowOnly(IsLampTime() ? SnowDriftWhite : SnowDriftBlue, nullptr);
  if (Wind >= 6) {
    if (random::Chance(BlizzardChanceFactor)) BlizzardOn();
    // A strong wind leaves the drift and any blizzard as they are; only a wind below 6 gets as far
    // as BlizzardOff.
    return;
  }
  if (Wind < 3) {
    ShowOnly(drift, Wind < 1.5f ? nullptr : drift.Light);
  } else {
    if (Wind < 4.5f) drift.Medium->Show();
    drift.Heavy->SetShown(Wind >= 4.5f);
  }
  BlizzardOff();
}

void WeatherManager::SwitchClouds() {
  if (CloudFactor >= 0.15f) {
    Object& layer = *(CloudFactor < 0.4f ? CloudsLight : CloudFactor < 0.6f ? CloudsHeavy : CloudsHeavyGrey);
    // Leaves the timer running, so the next update looks again instead of waiting another 30
    // seconds.
    if (layer.IsShown()) return;
    CloudControl::Instance->ResetClouds();
    layer.Show();
  }
  // Reached after a change of layer, and also under a sky too thin for one, where the layers stay
  // as they are.
  TimeSinceLastCloudChange = 0;
}

}  // namespace motti
