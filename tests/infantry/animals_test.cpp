/*
 * Lets riders, horses and reindeer act by themselves in a battle and waits for the outcome, with a
 * time limit where the moment is not fixed. A rider and his horse are two components that refer to
 * each other's state, so the tests look at both after a death. Deaths are also read from
 * WarManager's tallies, where a man must appear once and under the right arm. Objects that are
 * expected to vanish are held by a Ref.
 */
#include "campaign/strategy_manager.h"
#include "common/sectors.h"
#include "economy/res_manager.h"
#include "infantry/animals/reindeer_control.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/human_stats.h"
#include "infantry/infantry_test.h"
#include "platform/audio/speaker.h"
#include "player/player_stats.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

class AnimalsTest : public InfantryTest {
 protected:
  // The motor sits on a child of the placed template, not on the object itself.
  static CavalryMotor& Mount(float x, float z) {
    return *Place(templates::kCavalryFinnish, x, z).GetInChildren<CavalryMotor>();
  }
  static int Count(const WarManager::Tally& tally) { return WarManager::In(tally, sectors::kSandbox); }
};

TEST_F(AnimalsTest, ARiderGallopsToHisWaypointAndBackToDryLand) {
  Begin();
  CavalryMotor& rider = Mount(50, 0);
  rider.FromCavalryAI->Waypoint = {50, kGround, 250};
  rider.Opmode3();
  // At 8.7 m/s the 250 m take about 29 s, so at 18 s he is still at full gallop.
  Wait(18);
  EXPECT_NEAR(rider.FromHorseControl->Speed, 8.7f, 0.4f);
  ASSERT_TRUE(WaitUntil(20, [&] { return rider.Opmode == CavalryOpmode::kIdle; }));

  rider.ReturningToDryLand = true;
  rider.LastDryPosition = rider.Position() + kRight * 30.0f;
  rider.Opmode1();
  EXPECT_TRUE(WaitUntil(40, [&] { return rider.Opmode == CavalryOpmode::kIdle; }));
}

TEST_F(AnimalsTest, ARiderGoesOnToTheObjectiveWhenHisFlagBearerFalls) {
  Begin();
  CavalryMotor& bearer = Mount(50, 0);
  CavalryMotor& rider = Mount(50, -6);
  // He follows the bearer's horse, not the bearer himself.
  rider.CavalryFlagBearerToFollow = bearer.FromHorseControl->Self();
  StrategyManager::Of(Side::kFinnish)->ObjectivePrimary = NewObject("Goal", {50, kGround, 300});
  Wait(1);
  bearer.SoldierDeath();
  // Passing z 200 shows that he has left the fallen bearer, near z 0, and is on the way to the
  // goal at 300.
  EXPECT_TRUE(WaitUntil(45, [&] { return rider.Position().z > 200; }));
}

TEST_F(AnimalsTest, AnUnhorsedRiderFightsOnAndIsCountedOnce) {
  Begin();
  const Ref<CavalryMotor> rider = Mount(50, 0);
  Wait(1);
  rider->Self().Get<HumanStats>()->Health = 40;
  HorseControl& horse = *rider->FromHorseControl;
  horse.HorseDeath();
  // The second death of the horse and the rider's own death right after it must change nothing:
  // one man is counted, and not as cavalry.
  horse.HorseDeath();
  rider->SoldierDeath();
  Wait(2);
  EXPECT_FALSE(rider);
  // The rider's object is gone, and an officer on foot has taken over his 40 points.
  EXPECT_EQ(FindObject("OfficerFinnish")->Get<HumanStats>()->Health, 40);
  EXPECT_LT(horse.Self().Up().y, 0.3f);
  EXPECT_EQ(Count(WarManager::Instance->ConfederateSectorDeaths), 1);
  EXPECT_EQ(Count(WarManager::Instance->ConfederateSectorDeathsCav), 0);
  EXPECT_EQ(WarManager::Instance->ConfederateForceCount, 1);
}

TEST_F(AnimalsTest, ARiderKilledInTheSaddleFallsAndLeavesHisHorse) {
  Begin();
  CavalryMotor& rider = Mount(50, 0);
  Wait(1);
  rider.SoldierDeath();
  Wait(5);
  // The point one metre above his feet in his own frame: it would be a metre up if he stood, so
  // below 0.6 he is lying.
  EXPECT_LT(rider.Self().ToWorld(kUp).y, kGround + 0.6f);
  EXPECT_FALSE(rider.FromHorseControl->Mounted);
  EXPECT_EQ(Count(WarManager::Instance->ConfederateSectorDeathsCav), 1);
}

TEST_F(AnimalsTest, AReindeerWalksUpToThePlayerAndItsCarcassFeedsHim) {
  Begin();
  const Ref<Object> holder = Place(templates::kReindeer, 7, 7);
  ReindeerControl& animal = *holder->GetInChildren<ReindeerControl>();
  ASSERT_TRUE(WaitUntil(60, [&] { return Distance(animal.Position(), Player().Position()) < 4.5f; }));
  // Waits for the sound, since silence after the death would prove nothing if it had not been
  // playing.
  ASSERT_TRUE(WaitUntil(200, [&] { return animal.ReindeerAudioSource->IsPlaying(); }));
  animal.ReindeerDeath();
  EXPECT_FALSE(animal.ReindeerAudioSource->IsPlaying());

  // Worked out beforehand, because the animal vanishes together with its holder and cannot be
  // asked afterwards.
  const float meat = ResManager::Instance->Meat + animal.Meat;
  PlayerStats::Instance->Health = 60;
  Player().SetPosition(animal.Position() + kRight);
  ASSERT_TRUE(WaitUntil(7, [&] { return !holder; }));
  EXPECT_EQ(ResManager::Instance->Meat, meat);
  EXPECT_GE(PlayerStats::Instance->Health, 80);
}

TEST_F(AnimalsTest, AnUnseenCarcassTakesItsHolderAlong) {
  Begin();
  const Ref<Object> holder = Place(templates::kReindeer, 0, -40);
  Wait(1);
  holder->GetInChildren<ReindeerControl>()->ReindeerDeath();
  // The holder is the object that was placed, and it must go too, not just the child that carries
  // the animal.
  EXPECT_TRUE(WaitUntil(61, [&] { return !holder; }));
}

}  // namespace
}  // namespace motti
