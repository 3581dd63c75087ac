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
  player.PlayerTemperatureFactor = 0.19f;
  Wait(1);
  EXPECT_TRUE(GameMainUI::Instance->FrostDmgCrystals->IsShown());
  ASSERT_TRUE(WaitUntil(120, [] { return GameMainUI::Instance->FrostDmgMaxCrystals->IsShown(); }));
  EXPECT_EQ(PlayerStats::Instance->Health, 115);

  player.InHouse = true;
  Wait(10);
  EXPECT_GT(player.PlayerTemperatureFactor, 0.3f);
  EXPECT_FALSE(GameMainUI::Instance->FrostDmgMaxCrystals->IsShown());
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
    EXPECT_EQ(weather.SnowBlizzard->IsActive(), type == TerrainType::kSnow);
    EXPECT_TRUE(WaitUntil(160, [&] { return !weather.Blizzard; }));
  }
}

}  // namespace
}  // namespace motti
