/*
 * Tests airplanes and the balloon, flown by their pilots or by the player. Tests of the player's
 * flying mostly go through Board, which places an airplane beside him and enters it once it is
 * offered, and then Throw, which puts it in the air at a chosen height and speed. Others place
 * airplanes or let the manager spawn them, and watch the world run. Tests that board several times
 * must hide the old offer in between, since Board takes a shown offer as its sign to enter.
 */
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "content/aircraft/airplanes.h"
#include "content/aircraft/balloon.h"
#include "content/infantry/soldiers.h"
#include "content/player/rounds.h"
#include "content/vehicles/land_vehicles.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/terrain/terrain.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/camera_manager.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_motor.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/aircraft/balloon_control.h"
#include "vehicles/aircraft/balloon_ui.h"

namespace motti {
namespace {

using namespace templates;

class Aircraft : public BattleTest {
 protected:
  static AirplaneControl& Airplane(const Template& kind, float x, float z, float heading = 0) {
    return *Place(kind, x, z, heading).Get<AirplaneControl>();
  }
  static bool IsOffered() { return AirplaneUI::Instance->AirplaneNearUI->IsShown(); }
  // Reads the count for the active sector, which the field's setup makes the sandbox one.
  static int Losses(Side side) {
    return WarManager::In(WarManager::Instance->SectorDeathsArt(side), WarManager::Instance->ActiveSector);
  }
  // Puts the airplane over the origin, with the height counted from the field and not from zero.
  // The motor keeps an AirSpeed of its own, so it is set along with the body's velocity; otherwise
  // the two would disagree.
  static void Throw(const AirplaneControl& airplane, float height, float pitch, Vec3 velocity) {
    airplane.Self().SetPose({0, kGround + height, 0}, FromAngles(pitch, 0, 0));
    airplane.RefAirplaneMotor->PlaneRigidbody->SetVelocity(velocity);
    airplane.RefAirplaneMotor->AirSpeed = Length(velocity);
  }

  // The airplane goes 6 m to the side and 4 m ahead of where the player stands now, so he must be
  // moved before the call, not after. EnterAirplane names no airplane: it relies on the offer that
  // the wait has seen. An offer left over from an earlier airplane would end that wait at once.
  AirplaneControl& Board(const Template& kind) {
    AirplaneControl& airplane = Airplane(kind, Player().Position().x - 6, Player().Position().z + 4);
    EXPECT_TRUE(WaitUntil(3, IsOffered));
    AirplaneUI::Instance->EnterAirplane();
    return airplane;
  }
};

class EverySeed : public Aircraft, public testing::WithParamInterface<int> {};

TEST_P(EverySeed, PilotsTakeOffStayOverTheFieldAndAttack) {
  // Must precede Begin, which hands the seed to the new world.
  seed_ = GetParam();
  Begin();
  // The player, in the middle of the field, serves as an airfield for both sides.
  for (const Side side : kBothSides) AirplaneManager::Instance->Airfields(side).Add(Player());
  // Begin sets the sandbox mode, so this has to come after it.
  GameManager::Instance->GameMode = GameMode::kCampaign;
  std::map<const AirplaneControl*, Ref<AirplaneControl>> grounded;
  float x = -150;
  for (const Template* kind : {&kFokkerXXI, &kTupolevSB2FIN, &kI16, &kI15, &kSturmovikIL2, &kTupolevSB2RUS}) {
    // Read before x moves on: -150 and -100 count as Finnish, so the first two kinds stand at x =
    // -100 and -50 in the north, facing south. The other four stand from 0 to 150 in the south,
    // facing north.
    const bool finnish = x < -50;
    AirplaneControl& airplane = Airplane(*kind, x += 50, finnish ? 400 : -400, finnish ? 180 : 0);
    grounded[&airplane] = airplane;
  }
  Place(kTruckRUS, 100, 0);

  float farthest = 0;
  std::map<const AirplaneControl*, float> left_the_map_at;
  float longest_away = 0;
  bool fired = false;
  // The condition returns false throughout, so this runs the full 180 seconds and serves to look
  // at the airplanes after each step. Its result is of no use.
  WaitUntil(180, [&] {
    for (const Ref<AirplaneControl>& airplane : FindAll<AirplaneControl>()) {
      // Climbing past 60 m counts as having taken off. An airplane lost before that stays in the
      // map and fails the test.
      if (airplane->Position().y > 60) grounded.erase(airplane.Find());
      farthest = std::max(farthest, Length(Level(airplane->Position())));
      if (TerrainAt(airplane->Position())) {
        left_the_map_at.erase(airplane.Find());
      } else {
        // try_emplace keeps the time of the first step off the field, so the difference grows
        // until the airplane returns and its entry is erased. Separate trips are not added up.
        longest_away =
            std::max(longest_away, Now() - left_the_map_at.try_emplace(airplane.Find(), Now()).first->second);
      }
      fired |= airplane->MGProjectile || airplane->Bomb;
    }
    return false;
  });
  EXPECT_TRUE(grounded.empty());
  // A pursuit or a turn may take one over the edge of the field, which is 500 m from the middle, but not for long.
  EXPECT_LT(farthest, 900);
  EXPECT_LT(longest_away, 40);
  EXPECT_TRUE(fired);
}
// The end of the range is left out, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Aircraft, EverySeed, testing::Range(1, 11));

TEST_F(Aircraft, AFlareDrawsThePlayersSideUntilItsMarkClears) {
  Begin();
  const AirplaneControl& own = Airplane(kTupolevSB2FIN, 300, -400);
  AirplaneManager& air = *AirplaneManager::Instance;
  // A bare object serves as the airfield, so that the return home can be recognised by comparing
  // Waypoint with it.
  const Ref<Object> home = own.RefAirplaneAI->StartAirfield = NewObject("Home", {300, 0, 0});
  ASSERT_TRUE(WaitUntil(60, [&] { return own.Position().y > 80; }));
  const Ref<Object> flare = Spawn(&kSignalFlare, {200, kGround + 1, 250});
  ASSERT_TRUE(WaitUntil(10, [&] { return own.RefAirplaneAI->AirSupporting; }));
  EXPECT_EQ(own.RefAirplaneAI->TargetMainGround, flare);
  EXPECT_TRUE(WaitUntil(55, [&] { return Length(Level(own.Position() - flare->Position())) < 200; }));
  // Both must have ended: the player's mark and the airplane's own support task. Only then is the
  // way home checked.
  EXPECT_TRUE(WaitUntil(80, [&] { return !air.PlayerMarkPosActive && !own.RefAirplaneAI->AirSupporting; }));
  EXPECT_EQ(own.RefAirplaneAI->Waypoint, home);

  own.RefAirplaneAI->Waypoint = nullptr;  // as when a target's wreck is removed
  EXPECT_TRUE(WaitUntil(3, [&] { return own.RefAirplaneAI->Waypoint == home; }));
}

TEST_F(Aircraft, ThePlayersWeaponsAreHisOwnSpareHisAirplaneAndAreResupplied) {
  Begin(Side::kSoviet);
  AirplaneControl& biplane = Board(kI15);
  Throw(biplane, 100, 0, kForward * 40.0f);
  biplane.RefAirplaneMotor->EngineThrottle = 0.7f;
  biplane.MachineGunFire();
  // Seven presses for six rockets, and more presses than bombs: the surplus must neither fire nor
  // push the ammunition below zero.
  for (int press = 0; press < 7; ++press) biplane.RocketFire();
  for (int press = 0; press < 3; ++press) biplane.BombDrop();
  Wait(1);
  const auto rounds = FindAll<CannonProjectile>();
  EXPECT_EQ(rounds.size(), 7 + 2);
  EXPECT_EQ(FindAll<RocketProjectile>().size(), 6);
  // A round that had struck the airplane firing it would have exploded by now. The full HP at the
  // end checks the same.
  for (const Ref<Munition>& round : FindAll<Munition>()) EXPECT_TRUE(round->ShotByPlayer && !round->Exploded);
  Wait(6);
  // Applies to bombs alone; for other rounds the first half is already true.
  for (const Ref<CannonProjectile>& round : rounds) EXPECT_TRUE(!round->AirplaneBomb || round->Exploded);
  // Seven seconds after firing the racks are still empty; by thirteen they are full again, so the
  // resupply falls in between.
  EXPECT_EQ(biplane.BombAmmo + biplane.RocketAmmo, 0);
  Wait(6);
  EXPECT_EQ(biplane.BombAmmo, 1);
  EXPECT_EQ(biplane.RocketAmmo, 6);
  EXPECT_EQ(biplane.HP, 100);
}

TEST_F(Aircraft, GunsBringDownEvenAParkedAirplaneAndItCountsOnce) {
  Begin();
  AirplaneControl& own = Board(kFokkerXXIParked);
  AirplaneControl& enemy = Airplane(kTupolevSB2RUS, 0, 100, 180);
  for (int burst = 0; burst < 3; ++burst) {
    // Put back before each burst and made kinematic, so that neither gravity nor the engine spoils
    // the aim at the enemy 100 m ahead.
    own.Self().SetPose({0, kGround + 2, 0}, kUnturned);
    own.RefAirplaneMotor->PlaneRigidbody->SetKinematic(true);
    own.MachineGunFire();
    Wait(1.2f);
  }
  ASSERT_TRUE(enemy.Destroyed);
  // A second end for the same airplane: the kill and the loss must both stay at 1.
  enemy.Crash();
  EXPECT_EQ(GameManager::Instance->PlanesDestroyed, 1);
  EXPECT_EQ(Losses(Side::kSoviet), 1);
  Wait(20);  // its pilot would have started by now
  EXPECT_FALSE(enemy.EngineOn);
}

TEST_F(Aircraft, OnlyASlowAndLevelTouchdownIsALanding) {
  Begin();
  // The first case lands. Each of the others changes one thing, the speed or the pitch, and that
  // alone must cause the crash.
  const struct {
    float Speed, Pitch;
    bool Crashes;
  } cases[]{{30, 0, false}, {44, 0, true}, {30, 40, true}};
  for (const auto& touchdown : cases) {
    // Boarding happens at x = 190, 232 and 230, well away from x = 0, where Throw brings the
    // airplanes down and wrecks may lie.
    Player().SetPosition({100 + touchdown.Speed * 3 + touchdown.Pitch, kGround, 0});
    PlayerStats::Instance->Health = 1000;
    AirplaneControl& airplane = Board(kFokkerXXIParked);
    Throw(airplane, 20, 0, kZero);
    Wait(0.2f);  // off the ground, so that the touch is a new one
    // The sink of 12 m/s counts towards AirSpeed too: 30 m/s ahead gives about 32.3, and 44 gives
    // about 45.6.
    Throw(airplane, 1.85f, touchdown.Pitch, {0, -12, touchdown.Speed});
    Wait(3);
    EXPECT_EQ(airplane.Destroyed, touchdown.Crashes) << touchdown.Speed << " m/s, pitch " << touchdown.Pitch;
    EXPECT_EQ(PlayerMotor::Instance->Flying, !touchdown.Crashes);
    EXPECT_EQ(PlayerStats::Instance->Health < 1000, touchdown.Crashes);
    // A crash has already put the player out, so he leaves by himself only after a landing.
    if (PlayerMotor::Instance->Flying) AirplaneUI::Instance->ExitAirplane();
    // Otherwise the next Board would take this offer for that of its own airplane.
    AirplaneUI::Instance->AirplaneNearUI->Hide();
  }
}

TEST_F(Aircraft, ALowPassEndsInTheTreesUnderTheWingsAndNoOthers) {
  Begin();
  Terrain& ground = *TerrainAt(kZero);
  // Aside is the tree's distance from the line of flight, Height that of the airplane above the
  // field.
  const struct {
    float Aside, Height;
    bool Crashes;
  } cases[]{{3, 4, true}, {12, 4, false}, {3, 20, false}};
  for (const auto& pass : cases) {
    Player().SetPosition({0, kGround, -60});
    PlayerStats::Instance->Health = 1000;
    AirplaneControl& airplane = Board(kFokkerXXIParked);
    airplane.RefAirplaneMotor->EngineThrottle = 1;
    // Replaces the whole list, so each pass meets one standing tree, whatever became of the last.
    ground.SetTrees({{.Position = (Vec3{pass.Aside, 0, 40} - ground.Origin()) / ground.Size()}});
    Throw(airplane, pass.Height, 0, {0, 0, 32});
    // At 32 m/s the tree 40 m ahead is reached after about 1.25 s, so two seconds carry the
    // airplane past it.
    Wait(2);
    EXPECT_EQ(airplane.Destroyed, pass.Crashes) << pass.Aside << " m aside at " << pass.Height << " m";
    if (PlayerMotor::Instance->Flying) AirplaneUI::Instance->ExitAirplane();
    AirplaneUI::Instance->AirplaneNearUI->Hide();
  }
}

TEST_F(Aircraft, TakeOffRunsAreClearedOneAfterAnotherAlongEach) {
  Begin();
  Terrain& ground = *TerrainAt(kZero);
  // The first run goes north from (0, -300), the second east from (-400, 300); each clears 14 m round points 14 m
  // apart on its middle and 14 m to either side, 450 m ahead.
  const struct {
    // On the ground: its y is the world's z.
    Vec2 At;
    bool Falls;
  } trees[]{
      {{-200, 300}, true}, {{0, -200}, true},  {{20, -200}, true}, {{0, 155}, true},
      {{35, -200}, false}, {{0, -320}, false}, {{0, 170}, false},  {{-200, 330}, false},
  };
  // Planted in the order of the table, so that one index serves both lists.
  List<Tree> planted;
  for (const auto& tree : trees) {
    planted.Add({.Position = (Vec3(tree.At.x, 0, tree.At.y) - ground.Origin()) / ground.Size()});
  }
  ground.SetTrees(planted);
  const std::size_t edits = ground.Edits().size();
  // The last points of the first run lie 448 m ahead, at z = 148. The tree at 155 is 7 m from
  // there and falls; the one at 170 is 22 m away and stands.
  ClearTakeOffRuns(std::vector<TakeOff>{{{0, kGround, -300}, 0}, {{-400, kGround, 300}, 90}});

  for (int i = 0; i < std::ssize(trees); ++i) {
    EXPECT_EQ(ground.Trees()[i].HeightScale == 0, trees[i].Falls) << trees[i].At.x << ", " << trees[i].At.y;
  }
  std::vector<int> felled;
  for (const TerrainEdit& edit : ground.Edits().subspan(edits)) felled.push_back(edit.Index);
  // The first run's trees fall from the near end to the far one, before the second run's single
  // tree, which is first in the table.
  EXPECT_EQ(felled, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Aircraft, AWreckLetsThePlayerOutAndNeitherItNorTheEnemysIsOffered) {
  Begin();
  // Held as a Ref because the wreck is removed during the test: the Ref then tests false, where a
  // plain reference would dangle.
  const Ref<AirplaneControl> airplane = Board(kFokkerXXI);
  // Leaves the main camera, so that the checks below show it was brought back.
  AirplaneUI::Instance->ViewChangeCamera();
  airplane->HP = 0;
  ASSERT_TRUE(WaitUntil(31, [&] { return !airplane; }));
  EXPECT_FALSE(PlayerMotor::Instance->Flying);
  EXPECT_EQ(Camera::Front(), CameraManager::Instance->CameraMain);
  EXPECT_EQ(CameraManager::Instance->CameraActive, CameraManager::Instance->CameraMain);

  const Vec3 here = Player().Position();
  // An intact enemy airplane on one side and a wreck of the player's own on the other, both 7 m
  // away: neither may bring up the offer.
  Airplane(kI16Parked, here.x + 7, here.z);
  Airplane(kFokkerXXIParked, here.x - 7, here.z).PlaneDestroyed();
  EXPECT_FALSE(WaitUntil(5, IsOffered));
}

TEST_F(Aircraft, LossesAreReplacedOneEveryHalfMinute) {
  Begin();
  AirplaneManager& air = *AirplaneManager::Instance;
  air.AirplaneSpawnLocationRUS = NewObject("Spawn", {100, kGround, 0});
  air.StartCountAirplanesRUS = 2;
  // Checked after about 30, 60 and 90 seconds: the third turn adds nothing, as the count of 2 is
  // already reached.
  for (const int count : {1, 2, 2}) {
    Wait(30.1f);
    EXPECT_EQ(air.AirplanesRUS.Count(), count);
  }
  air.AirplanesRUS[0]->Get<AirplaneControl>()->PlaneDestroyed();
  Wait(31);
  // Both the first and the last entry must refer to a living airplane, so the lost one may not
  // linger in either place.
  EXPECT_TRUE(air.AirplanesRUS[0] && air.AirplanesRUS.Last());
}

TEST_F(Aircraft, AJumpCallsOffTheBalloonsAscentButNotTheNextOne) {
  Begin();
  const BalloonControl& balloon = *Place(kBalloon, 0, 2).Get<BalloonControl>();
  Wait(1.5f);
  BalloonUI::Instance->FlyBalloon();
  Wait(1);
  // Jumps one second into the flight, and the balloon must be exactly at its start five seconds
  // later; an ascent still running would have carried it off.
  BalloonUI::Instance->JumpBalloon();
  Wait(5);
  EXPECT_EQ(balloon.Position(), balloon.StartLocation);
  BalloonUI::Instance->FlyBalloon();
  Wait(70);
  // The second flight must rise the full 32 m, so the earlier jump may leave nothing behind that
  // stops it.
  EXPECT_NEAR(Player().Position().y, kGround + 32, 0.1f);
  BalloonUI::Instance->JumpBalloon();
  Wait(20);
  EXPECT_EQ(balloon.Position(), balloon.StartLocation);
}

}  // namespace
}  // namespace motti
