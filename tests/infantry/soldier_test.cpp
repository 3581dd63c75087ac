/*
 * Follows single soldiers through marching, shooting, panic, frost, death and being switched off
 * far from the player. A test places a man, changes one of his fields or the world around him, and
 * then lets game time pass until his mode, a flag or a count shows the result. Where nothing may
 * happen, the wait is expected to run out, so such a check takes its full time.
 */
#include "campaign/strategy_manager.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/specialists.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "platform/render/sign.h"
#include "player/player_stats.h"
#include "player/weapons/ammo_pool_ai.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"
#include "terrain/weather_manager.h"

namespace motti {
namespace {

class SoldierTest : public BattleTest {
 protected:
  static SoldierMotor& Enlist(const Template& kind, float x, float z, float heading = 0) {
    SoldierMotor& body = *Place(kind, x, z, heading).Get<SoldierMotor>();
    // The high command leaves defenders where they are, so the flag is cleared to let him take his
    // side's orders.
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
  // After 20 s at 3 m/s about 140 m of the 200 remain, some 47 s of walking, which fits well into
  // the 80 s.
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
  // He is killed when he is ready to fire. Had he been reloading, the silence afterwards would
  // prove little.
  ASSERT_TRUE(WaitUntil(60, [&] { return man.Aiming && man.MusketLoaded; }));
  man.SoldierDeath();
  // The second call must change nothing: the sector still counts one death.
  man.SoldierDeath();
  EXPECT_FALSE(WaitUntil(6, [] { return !AmmoPoolAI::Instance->RifleBulletsFired.IsEmpty(); }));
  EXPECT_EQ(WarManager::In(WarManager::Instance->UnionSectorDeaths, sectors::kSandbox), 1);
  EXPECT_EQ(WarManager::Instance->UnionForceCount, 0);
  // The y of his up vector is 1 when he stands and 0 when he lies flat; below 0.3 he leans more
  // than 72 degrees.
  EXPECT_LT(man.Self().Up().y, 0.3f) << "he has not toppled";
}

TEST_F(SoldierTest, ReachesHisPostAndReturnsToItAfterAPanic) {
  Begin();
  SoldierMotor& man = Enlist(templates::kFinnishSoldier, 20, 0);
  man.Defending = true;
  man.DefendPosition = {40, kGround, 0};
  man.Opmode1();
  // Makes a condition for WaitUntil. The inner lambda copies the mode, because the parameter is
  // gone by the time the condition is called.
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
  // From here the living man is about 636 m away, where he was about 1273 m away before, and that
  // is near enough to switch him on.
  Player().SetPosition({0, kGround, 0});
  Wait(9);
  EXPECT_TRUE(living.IsEnabled() && living.Brain()->IsEnabled());
  EXPECT_FALSE(fallen.IsEnabled() || fallen.Brain()->IsEnabled());
}

// Two shots of one man closer together than a reload are a burst.
TEST_F(SoldierTest, GunnersFireInBurstsAndRiflemenOneShotAtATime) {
  struct Case {
    const Template& kind;
    const Template& target;
    bool bursts;
  };
  const Case cases[] = {{templates::kMG42Finnish, templates::kDoctorSoviet, true},
                        {templates::kSMGFinnish, templates::kDoctorSoviet, true},
                        {templates::kMGSoviet, templates::kDoctorFinnish, true},
                        {templates::kFinnishSoldier, templates::kDoctorSoviet, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind.Name());
    Begin();
    SoldierMotor& man = Enlist(c.kind, 100, 0);
    man.MoveActivity = 0;
    for (int i = 0; i < 4; ++i) Place(c.target, 96 + i * 2, 35, 180);
    Ref<Object> last_bullet;
    // Ten seconds before time zero, so that the first shot yields a gap of at least 10 and cannot
    // pass for part of a burst.
    float last_shot = -10;
    float shortest_gap = 10;
    int shots = 0;
    // The condition is false on every path, so this runs for the full 60 s and serves to look at
    // the gunner again and again. A new projectile in his brain counts as a shot.
    WaitUntil(60, [&] {
      if (man.Brain()->MusketProjectile == last_bullet) return false;
      last_bullet = man.Brain()->MusketProjectile;
      shortest_gap = std::min(shortest_gap, Now() - last_shot);
      last_shot = Now();
      ++shots;
      return false;
    });
    // Three shots give at least two real gaps to judge by.
    EXPECT_GE(shots, 3);
    if (c.bursts) {
      EXPECT_LT(shortest_gap, 0.35f);
    } else {
      EXPECT_GE(shortest_gap, 2);
    }
  }
}

// The body lies where he fell while anyone may see it, and goes once nobody can: out of view, or so far off that his
// jointed figure is no longer drawn.
TEST_F(SoldierTest, ACorpseIsClearedAwayOnlyOutOfSight) {
  Begin();
  SoldierMotor& man = Enlist(templates::kSovietSoldier, 0, 20, 180);
  SoldierMotor& far_man = Enlist(templates::kSovietSoldier, 30, 250, 180);
  // A Ref turns false once its object is destroyed, which the plain references to the two men
  // cannot show.
  const Ref<Object> body = man.Self();
  const Ref<Object> far_body = far_man.Self();
  Wait(1);
  man.SoldierDeath();
  far_man.SoldierDeath();
  EXPECT_TRUE(body->HasTag(tags::kCorpse));
  Wait(200);
  EXPECT_FALSE(far_body) << "in plain view, 250 m off";
  ASSERT_TRUE(body);
  // Until now the near body lay 20 m in front of the player; turned about, he has it behind him.
  Player().SetRotation(FromHeading(180));
  EXPECT_TRUE(WaitUntil(181, [&] { return !body; }));
}

// In a hard frost a man of the player's side near him shows that he is freezing.
TEST_F(SoldierTest, FreezesInTheColdAndShowsIt) {
  Begin();
  WeatherManager& weather = *WeatherManager::Instance;
  weather.Wind = 5;
  SoldierMotor& man = Enlist(templates::kFinnishSoldier, 0, 10, 180);
  man.MoveActivity = 0;
  Wait(1);
  const Object& mark = *man.Brain()->DisplayStateText;
  // Just above the 0.2 checked below, so that the mark has to come from his cooling and not from
  // the value set here.
  man.TemperatureFactor = 0.21f;
  weather.Temperature = -30;
  ASSERT_TRUE(WaitUntil(40, [&] { return mark.IsShown(); }));
  EXPECT_LT(man.TemperatureFactor, 0.2f);
  EXPECT_EQ(mark.Get<Sign>()->GetText(), "*");
}

}  // namespace
}  // namespace motti
