#include "campaign/strategy_manager.h"
#include "common/sectors.h"
#include "content/infantry/soldiers.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "player/player_stats.h"
#include "player/weapons/ammo_pool_ai.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

class SoldierTest : public BattleTest {
 protected:
  static SoldierMotor& Enlist(const Template& kind, float x, float z, float heading = 0) {
    SoldierMotor& body = *Place(kind, x, z, heading).Get<SoldierMotor>();
    body.FromSoldierAI->Defender = false;
    return body;
  }
};

TEST_F(SoldierTest, MarchesOnHisSidesObjectiveAtThreeMetresASecond) {
  Begin();
  SoldierMotor& man = Enlist(templates::kFinnishSoldier, 20, 0);
  const Object& objective = *(StrategyManager::Of(Side::kFinnish)->ObjectivePrimary = NewObject("Goal", {20, 3, 200}));
  Wait(20);
  EXPECT_NEAR(man.Speed, 3, 0.1f);
  ASSERT_TRUE(WaitUntil(80, [&] { return man.Opmode == SoldierOpmode::kIdle; }));
  EXPECT_LT(Distance(man.Position(), objective.Position()), 35);
}

TEST_F(SoldierTest, WoundsAPlayerOfTheOtherSide) {
  Begin();
  Enlist(templates::kSovietSoldier, 0, 38, 180).MoveActivity = 0;
  EXPECT_TRUE(WaitUntil(60, [] { return PlayerStats::Instance->Health == 100; }));
}

TEST_F(SoldierTest, DiesOnceAndFiresNoMore) {
  Begin();
  SoldierMotor& man = Enlist(templates::kSovietSoldier, 0, 38, 180);
  ASSERT_TRUE(WaitUntil(60, [&] { return man.Aiming && man.MusketLoaded; }));
  man.SoldierDeath();
  man.SoldierDeath();
  EXPECT_FALSE(WaitUntil(6, [] { return !AmmoPoolAI::Instance->RifleBulletsFired.IsEmpty(); }));
  EXPECT_EQ(WarManager::In(WarManager::Instance->UnionSectorDeaths, sectors::kSandbox), 1);
  EXPECT_EQ(WarManager::Instance->UnionForceCount, 0);
  EXPECT_LT(man.Self().Up().y, 0.3f) << "he has not toppled";
}

TEST_F(SoldierTest, ReachesHisPostAndReturnsToItAfterAPanic) {
  Begin();
  SoldierMotor& man = Enlist(templates::kFinnishSoldier, 20, 0);
  man.Defending = true;
  man.DefendPosition = {40, kGround, 0};
  man.Opmode1();
  const auto is_in = [&](SoldierOpmode mode) { return [&man, mode] { return man.Opmode == mode; }; };
  ASSERT_TRUE(WaitUntil(15, is_in(SoldierOpmode::kAtPost)));
  man.Morale = 22;
  ASSERT_TRUE(WaitUntil(4, is_in(SoldierOpmode::kPanic)));
  EXPECT_TRUE(WaitUntil(15, is_in(SoldierOpmode::kAtPost)));
}

TEST_F(SoldierTest, IsSwitchedOffFarFromThePlayerAndStaysOffIfHeDiesThere) {
  Begin();
  Player().SetPosition({-450, kGround, -450});
  SoldierMotor& living = Enlist(templates::kFinnishSoldier, 450, 450);
  SoldierMotor& fallen = Enlist(templates::kFinnishSoldier, 440, 450);
  Wait(1);
  ASSERT_FALSE(living.IsEnabled() || fallen.IsEnabled());
  fallen.SoldierDeath();
  Player().SetPosition({0, kGround, 0});
  Wait(9);
  EXPECT_TRUE(living.IsEnabled() && living.Brain()->IsEnabled());
  EXPECT_FALSE(fallen.IsEnabled() || fallen.Brain()->IsEnabled());
}

}  // namespace
}  // namespace motti
