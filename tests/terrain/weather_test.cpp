/*
 * Tests the cold, snow drifts, blizzards, water and clouds by setting the state that drives them,
 * such as wind, hour or body temperature, and then letting the world run or calling WeatherUpdate
 * directly. The weather managers belong to the current world, so they are fetched again after each
 * Begin.
 */
#include "content/terrain/ground.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/time_manager.h"
#include "support/battle_test.h"
#include "terrain/day_night_cycle.h"
#include "terrain/weather_manager.h"

namespace motti {
namespace {

using WeatherTest = BattleTest;

TEST_F(WeatherTest, TheColdFrostsTheScreenThenHurtsAndAHouseWarms) {
  Begin(Side::kSoviet);
  PlayerMotor& player = *PlayerMotor::Instance;
  // Starts him already cold, so that the first frost shows within a second.
  player.PlayerTemperatureFactor = 0.19f;
  Wait(1);
  EXPECT_TRUE(GameMainUI::Instance->FrostDmgCrystals->IsShown());
  ASSERT_TRUE(WaitUntil(120, [] { return GameMainUI::Instance->FrostDmgMaxCrystals->IsShown(); }));
  EXPECT_EQ(PlayerStats::Instance->Health, 115);

  player.InHouse = true;
  Wait(10);
  EXPECT_GT(player.PlayerTemperatureFactor, 0.3f);
  EXPECT_FALSE(GameMainUI::Instance->FrostDmgMaxCrystals->IsShown());
  // The same figure as before the ten seconds indoors: warming up has cost no more health.
  EXPECT_EQ(PlayerStats::Instance->Health, 115);
}

TEST_F(WeatherTest, TheDaysDriftGivesWayToTheNights) {
  Begin();
  WeatherManager& weather = *WeatherManager::Instance;
  weather.Wind = 2.2f;
  weather.WeatherUpdate();
  ASSERT_TRUE(weather.SnowDriftWhite.Light->IsActive());

  TimeManager::Instance->StartHour = 23;
  Wait(0.1f);
  // Set again because the world has run since, and the wind may have changed with it.
  weather.Wind = 2.2f;
  weather.WeatherUpdate();
  EXPECT_TRUE(DayNightCycle::Instance->Night);
  EXPECT_TRUE(weather.SnowDriftBlue.Light->IsActive());
  EXPECT_FALSE(weather.SnowDriftWhite.Light->IsShown());
}

TEST_F(WeatherTest, ABlizzardBlowsItselfOutAndNeverShowsInSummer) {
  for (const TerrainType type : {TerrainType::kSnow, TerrainType::kGrassland}) {
    Begin(Side::kFinnish, [type](GameManager& game) { game.SandboxTerrainType = type; });
    WeatherManager& weather = *WeatherManager::Instance;
    weather.BlizzardChanceFactor = 1;
    weather.Wind = 9.9f;
    Wait(11);
    ASSERT_TRUE(weather.Blizzard);
    // The Blizzard flag is raised on both terrains; what differs is whether the snow is shown.
    EXPECT_EQ(weather.SnowBlizzard->IsActive(), type == TerrainType::kSnow);
    EXPECT_TRUE(WaitUntil(160, [&] { return !weather.Blizzard; }));
  }
}

TEST_F(WeatherTest, TheWaterSwingsAndTheCloudsRideTheWind) {
  Begin();
  AddWater(100);
  const Ref<Object> water = FindObject("Water");
  // The water starts 0.15 m up. At 0.1 m a second it passes 0 after 1.5 s, reaches -0.15 after 3
  // s, turns, and is back at 0.15 after 6 s.
  Wait(1.5f);
  EXPECT_NEAR(water->Position().y, 0, 0.01f);  // downwards first, at 0.1 m a second
  Wait(1.5f);
  EXPECT_NEAR(water->Position().y, -0.15f, 0.01f);
  Wait(3);
  EXPECT_NEAR(water->Position().y, 0.15f, 0.01f);

  // Between two weather updates, so that the wind holds.
  WeatherManager& weather = *WeatherManager::Instance;
  const Ref<Object> clouds = FindObject("Clouds");
  // Clouds move 4 m a second for each unit of wind: 12 m in the second at 3, and none at 0.
  for (const float wind : {3.0f, 0.0f}) {
    weather.Wind = wind;
    const Vec3 start = clouds->Position();
    Wait(1);
    EXPECT_NEAR(Length(clouds->Position() - start), 4 * wind, 0.1f);
  }
}

}  // namespace
}  // namespace motti
