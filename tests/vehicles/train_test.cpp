/*
 * Runs trains on freshly laid track and checks that they hold the rails, stop or crash at the ends
 * of a line, and start by themselves only on the enemy's side. Loop and Line lay the track,
 * PlaceTrain puts a train on it, and Drive seats the player and gives steam. Derailment then
 * measures all rolling stock in the world at once, so a test needs to place only the trains that
 * it means to judge.
 */
#include "content/vehicles/railway.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "support/battle_test.h"
#include "vehicles/trains/train_car.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_manager.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

class Trains : public BattleTest {
 protected:
  static TrainEngine& Drive(TrainEngine& engine) {
    // Both the train and its engine are made active before boarding, and steam is given only once
    // the player is aboard.
    TrainManager::Instance->ActiveTrain = engine.Self();
    TrainManager::Instance->ActiveTrainEngine = engine;
    TrainUI::Instance->BoardTrain();
    TrainManager::Instance->SteamSliderValue = 1;
    return engine;
  }
  static Railway Loop() { return LayRailway({{20, 0, 0}, {20, 0, 200}, {220, 0, 200}, {220, 0, 0}}, Railway::kLoop); }
  static Railway Line() { return LayRailway({{20, 0, 0}, {20, 0, 200}}, Railway::kLine); }

  // How far the worst of the locomotive and its cars is from the stretch of rail that it should be on.
  static float Derailment() {
    float worst = 0;
    for (const Ref<RollingStock>& stock : FindAll<RollingStock>()) {
      const Vec3 from = stock->ReverseNavCol->Position();
      const Vec3 to = stock->ForwardNavCol->Position();
      // Projects the position onto the line between the two rail points. With these at z = 0 and z
      // = 10 and a car at x = 1, z = 4, the share is 40 / 100 = 0.4, the nearest point is z = 4
      // and the distance 1.
      const Vec3 nearest = Lerp(from, to, Dot(stock->Position() - from, to - from) / DistanceSquared(from, to));
      worst = std::max(worst, Distance(nearest, stock->Position()));
    }
    return worst;
  }
};

TEST_F(Trains, KeepToTheRailsAndTheirDriverAboardBothWays) {
  Begin();
  Wait(0.5f);
  TrainEngine& engine = Drive(PlaceTrain(Loop(), 60, {}));
  const Ref<TrainCar> last = FindAll<TrainCar>().back();
  const float length = Distance(engine.Position(), last->Position());
  for (const float speed : {14.0f, -14.0f, 14.0f}) {
    // Here running out of time is the success: for 50 seconds nothing strays more than 1.5 from
    // its rail.
    EXPECT_FALSE(WaitUntil(50, [] { return Derailment() > 1.5f; }));
    EXPECT_NEAR(engine.SpeedCurrent, speed, 0.2f);
    EXPECT_NEAR(Distance(engine.Position(), last->Position()), length, 1);
    ASSERT_TRUE(engine.PlayerDriving && engine.PlayerNearControls);
    TrainUI::Instance->ReversePower();
  }
  TrainUI::Instance->FrontCamera();
  // Cleared before leaving, so that getting out has to work without an active engine.
  TrainManager::Instance->ActiveTrainEngine = nullptr;
  TrainUI::Instance->ExitTrain();
  EXPECT_FALSE(engine.PlayerDriving || TrainManager::Instance->UsingTrainFrontCamera);
}

TEST_F(Trains, StopAtTheRearEndAndAreWreckedOnceByTheBufferStop) {
  Begin();
  Wait(0.5f);
  TrainEngine& engine = Drive(PlaceTrain(Line(), 70, {}));
  engine.ReversePower = true;
  EXPECT_TRUE(WaitUntil(20, [&] { return !engine.ReversePower; }));
  // The line begins at z = 0, so the last car has to turn back short of its end.
  EXPECT_GT(FindAll<TrainCar>().back()->Position().z, 4);

  engine.HitByPlayer = true;
  const float xp = SkillManager::Instance->Xp;
  EXPECT_TRUE(WaitUntil(40, [&] { return engine.Destroyed; }));
  EXPECT_NEAR(engine.Position().z, 195, 2);
  // The engine is already wrecked. A second call must not pay again: 250 is right, 500 would be
  // wrong.
  engine.TrainDestroyed();
  EXPECT_EQ(SkillManager::Instance->Xp, xp + 250);
}

TEST_F(Trains, OnlyTheEnemysMoveByThemselves) {
  Begin();
  Wait(0.5f);
  const TrainEngine& own =
      PlaceTrain(LayRailway({{-20, 0, 0}, {-20, 0, 200}}, Railway::kLine), 70, {.HasDriver = true});
  const TrainEngine& enemy = PlaceTrain(Loop(), 60, {.Army = Side::kSoviet, .Armoured = true, .HasDriver = true});
  EXPECT_TRUE(WaitUntil(900, [&] { return std::abs(enemy.SpeedCurrent) > 1; }));
  // Checked after the enemy has moved off, so this train has had just as long to start.
  EXPECT_FALSE(own.TrainStarted);
}

}  // namespace
}  // namespace motti
