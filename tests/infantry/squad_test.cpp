/*
 * Gives the player's orders to the men around him: follow, charge, fell trees, man a gun, board a
 * truck and form up. The orders go to the squad, formation and interface singletons without a list
 * of men, so a test first places the men close to the player and gives the game half a second
 * before it calls. What is checked is where the men end up and what those managers and the stocks
 * hold, often after the same order was given twice.
 */
#include "artillery/crewed_weapon.h"
#include "content/artillery/guns.h"
#include "economy/build_manager.h"
#include "economy/res_manager.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/infantry_test.h"
#include "infantry/soldier_cut_trees.h"
#include "infantry/soldier_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "terrain/tree_manager.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"

namespace motti {
namespace {

class SquadTest : public InfantryTest {
 protected:
  List<Ref<SoldierMotor>> Muster(int men) {
    Begin();
    // Starting at -men with steps of 2 centres the row on the player to within a metre: 8 men
    // stand from x = -8 to 6.
    List<Ref<SoldierMotor>> row = PostRow(templates::kFinnishSoldier, men, -men, -4);
    Wait(0.5f);
    return row;
  }
  static SoldierManager& Squad() { return *SoldierManager::Instance; }
  static FormationManager& Formations() { return *FormationManager::Instance; }
};

TEST_F(SquadTest, FollowCallsBackIdleFollowersAndDefendersWithoutListingThemTwice) {
  const auto men = Muster(2);
  Squad().SoldiersNearFollowCommand();
  men[0]->Opmode0();
  men[1]->Defending = true;
  // The men are now 64 m behind and must come within 6 m, so they have about 58 m to cover in the
  // 25 s.
  Player().SetPosition({0, kGround, 60});
  Wait(0.5f);
  Squad().SoldiersNearFollowCommand();
  Wait(25);
  EXPECT_EQ(Squad().SoldiersFollowing.Count(), 2);
  for (const Ref<SoldierMotor> man : men) EXPECT_LT(Distance(man->Position(), Player().Position()), 6);
}

TEST_F(SquadTest, AChargeSetsOutEvenFromThePreviousWaypoint) {
  const auto men = Muster(1);
  // This is what an order already carried out leaves behind: he stands on his waypoint, and the
  // charge must set a new one.
  men[0]->Brain()->Waypoint = men[0]->Position();
  GameMainUI::Instance->SoldiersChargeForward();
  Wait(45);
  EXPECT_NEAR(men[0]->Position().z, 100, 15);
}

TEST_F(SquadTest, ATreeYieldsWoodOnceAndTheAxeRestsOnAnotherOrder) {
  const auto men = Muster(2);
  Terrain& ground = *TerrainAt(kZero);
  // Trees are stored as fractions of the terrain's size, so the world position is taken from the
  // origin and divided: a tree half way across is at 0.5.
  ground.SetTrees({{.Position = (Vec3{8, 0, -12} - ground.Origin()) / ground.Size()}});
  const float wood = ResManager::Instance->Wood;
  Squad().SoldiersNearCutTreesCommand();
  Wait(100);
  // Two men had 100 s for one tree, and the gain must still be 2 in all.
  EXPECT_EQ(ResManager::Instance->Wood, wood + 2);

  ground.SetTrees({{.Position = (Vec3{-6, 0, 6} - ground.Origin()) / ground.Size()}});
  // Man 1 is taken off the work, so only man 0 may go for the new tree.
  men[1]->Opmode0();
  ASSERT_TRUE(WaitUntil(30, [&] { return men[0]->HumanAnimator->GetBool("AxeSwing"); }));
  EXPECT_FALSE(men[1]->RefSoldierCutTrees->TreeSelected);
  Squad().SoldiersNearFollowCommand();
  Wait(0.1f);
  EXPECT_FALSE(men[0]->HumanAnimator->GetBool("AxeSwing"));
}

TEST_F(SquadTest, AnAbandonedMachineGunIsTakenAndPaysOnce) {
  Muster(2);
  CrewedWeapon& gun = *Place(templates::kMaximMG, 0, 2).Get<CrewedWeapon>();
  // A Soviet gun, so that manning it changes its side, which is what earns the reward.
  gun.Faction = Side::kSoviet;
  Wait(0.5f);
  Squad().ManCannon();
  const float reward = SkillManager::Instance->Xp;
  Squad().ManCannon();
  EXPECT_GT(reward, 0);
  EXPECT_EQ(SkillManager::Instance->Xp, reward);
  EXPECT_EQ(gun.Faction, Side::kFinnish);
  EXPECT_TRUE(gun.CrewGunner);
  // This gun takes a gunner only, though a second man stands by.
  EXPECT_FALSE(gun.CrewArtillerist);
}

// From the muzzle side the way to the posts is barred by the shield and the barrel.
TEST_F(SquadTest, MenSentToAGunFromItsMuzzleSideGetRoundToTheirPosts) {
  const auto men = Muster(2);
  Place(templates::kM1909_122mmHowitzerRUS, 0, 2, 180);
  Wait(1);
  Squad().ManCannon();
  Wait(40);
  for (const Ref<SoldierMotor> man : men) {
    const Ref<Object> post = man->Brain()->CannonCrewPos;
    ASSERT_TRUE(post);
    EXPECT_LT(Length(Level(man->Position() - post->Position())), 1.6f);
  }
}

TEST_F(SquadTest, ANewRiderTakesTheSeatOfADeadOne) {
  const auto men = Muster(2);
  Object& truck = Place(*BuildManager::Instance->TruckFIN, 0, 40);
  TankControl& vehicle = *truck.Get<TankControl>();
  Wait(0.1f);
  // The list is emptied before its passengers are destroyed, and the loop walks the list taken
  // out, so their going cannot disturb it.
  for (const Ref<Object> passenger : std::exchange(vehicle.Soldiers, {})) passenger->Destroy();
  const auto embark = [&] {
    TankManager::Instance->ActiveTank = truck;
    Squad().SoldiersNearFollowCommand();
    Squad().SoldiersEnterVehicle();
  };
  embark();
  ASSERT_EQ(vehicle.Soldiers.Count(), 2);
  // His death frees seat 0 while man 1 keeps seat 1, so the two newcomers belong in seats 0 and 2.
  men[0]->SoldierDeath();
  const auto newcomers = PostRow(templates::kFinnishSoldier, 2, 3, 3);
  Wait(0.5f);
  embark();
  EXPECT_EQ(newcomers[0]->Self().LocalPosition(), vehicle.SoldierPositions[0]);
  EXPECT_EQ(newcomers[1]->Self().LocalPosition(), vehicle.SoldierPositions[2]);
  Squad().SoldiersExitVehicle();
  EXPECT_FALSE(newcomers[1]->OnTruck);
  // Three men rode, so one order lets off one man, the last to get on.
  EXPECT_EQ(vehicle.Soldiers.Count(), 2);
}

TEST_F(SquadTest, AFormationHoldsSixteenRefillsItsGapsAndEndsWithItsLastMan) {
  const auto men = Muster(17);
  Formations().AddSoldiersToFormation();
  const Ref<FormationStats> stats = Formations().ActiveFormation->Get<FormationStats>();
  ASSERT_EQ(stats->Soldiers.Count(), 16);
  // A place is an object of its own and the parent of the man who fills it. It must be noted
  // before he dies.
  const Ref<Object> gap = stats->Soldiers[3]->Parent();
  stats->Soldiers[3]->Get<SoldierMotor>()->SoldierDeath();
  const SoldierMotor& newcomer = Post(templates::kOfficerFinnish, 0, -8);
  Wait(0.5f);
  Formations().AddSoldiersToFormation();
  EXPECT_EQ(newcomer.Self().Parent(), gap);

  while (!stats->Soldiers.IsEmpty()) stats->Soldiers[0]->Get<SoldierMotor>()->SoldierDeath();
  // The loop above ends only because each death takes the man off the list within the call.
  Wait(0.1f);
  EXPECT_FALSE(stats);
  EXPECT_FALSE(GameMainUI::Instance->FormationUI->IsShown());
}

TEST_F(SquadTest, AColumnOutmarchesALineAndKeepsItsMenInTheirPlaces) {
  const auto men = Muster(8);
  Formations().AddSoldiersToFormation();
  FormationMotor& motor = *Formations().ActiveFormation->Get<FormationMotor>();
  // Measures metres per second over 10 s. The target is so far off that neither run reaches it,
  // and the second run starts where the first ended.
  const auto pace = [&] {
    motor.TargetWaypoint = {0, 0, 400};
    motor.Opmode = FormationOpmode::kAdvance;
    const Vec3 start = motor.Position();
    Wait(10);
    return Distance(start, motor.Position()) / 10;
  };
  EXPECT_NEAR(pace(), 2.5f, 0.4f);
  motor.Coloumn();
  EXPECT_NEAR(pace(), 4, 0.4f);
  for (const Ref<SoldierMotor> man : men) {
    // Taken in the formation's own frame, since it has marched some 65 m; all eight men share one
    // file.
    EXPECT_NEAR(motor.Self().ToLocal(man->Position()).x, 2.4f, 0.2f);
    EXPECT_NEAR(man->Position().y, kGround, 0.2f);
  }
}

TEST_F(SquadTest, ADoctorInTheRanksDoesNotFight) {
  Begin();
  const SoldierMotor& doctor = Post(templates::kDoctorFinnish, 0, -4);
  const SoldierMotor& enemy = PostDummy(0, 19);
  Wait(0.5f);
  Formations().AddSoldiersToFormation();
  ASSERT_TRUE(doctor.InFormation);
  EXPECT_FALSE(WaitUntil(45, [&] { return doctor.Aiming || enemy.Dead; }));
}

TEST_F(SquadTest, AFormationShootsAtRangeAndDissolvesAtCloseQuarters) {
  Muster(8);
  Formations().AddSoldiersToFormation();
  const SoldierMotor& far = PostDummy(0, 45);
  EXPECT_TRUE(WaitUntil(40, [&] { return far.Dead; }));
  // Still formed after the shooting, so it can only be the eight men at close range that break it
  // up.
  ASSERT_TRUE(Formations().ActiveFormation);
  PostRow(templates::kDoctorSoviet, 8, -8, 12);
  EXPECT_TRUE(WaitUntil(12, [] { return !Formations().ActiveFormation; }));
}

}  // namespace
}  // namespace motti
