/*
 * Puts vehicles into a running battle and checks how they drive, shoot, pick targets, die and get
 * replaced. Each test calls Begin first, sets vehicles on the ground with Field, and then lets
 * time pass with Wait or WaitUntil before it looks at the result. Where the player drives, Board
 * puts him into the tank through the same click handler as the panel, and Sticks then holds his
 * controls. Tests of the tank's own mind leave the player out and work on TankAI or on the
 * objective instead. State is read straight from the components, so a reference from Field is of
 * use only while its vehicle exists; tests that outlive the vehicle keep a Ref.
 */
#include "artillery/launchers/bm13_control.h"
#include "campaign/strategy_manager.h"
#include "common/sectors.h"
#include "content/infantry/soldiers.h"
#include "content/vehicles/land_vehicles.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_ctrl.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_motor.h"
#include "vehicles/tanks/tank_ui.h"

namespace motti {
namespace {

using namespace templates;

class Tanks : public BattleTest {
 protected:
  // Drops the vehicle from half a unit above the ground under its place, so it does not start out
  // sunk into a slope or ridge. The heading is in degrees, and 0 looks along +z.
  static TankControl& Field(const Template& kind, float x, float z, float heading = 0) {
    Object& vehicle = Place(kind, x, z, heading);
    vehicle.SetPosition(OnGround(vehicle.Position()) + kUp * 0.5f);
    return *vehicle.Get<TankControl>();
  }
  static void Board(TankControl& tank) {
    // The tank has to be the active one before the click, which is given no tank of its own.
    TankManager::Instance->ActiveTank = tank.Self();
    TankUI::Instance->EnterTankClick();
  }
  // The player's own body is held still, so that it does not overwrite the sticks.
  static void Sticks(float h, float v, float h_right = 0, float v_right = 0) {
    // The values stay until the next call. Arguments left out are zero, so Sticks(0, 1) drives
    // ahead and also lets go of turret and gun.
    PlayerMotor& player = *PlayerMotor::Instance;
    player.Disable();
    player.h = h;
    player.v = v;
    player.hR = h_right;
    player.vR = v_right;
  }
};

TEST_F(Tanks, EveryKindCrossesARidgeUprightAndFiresWhatItHas) {
  Begin();
  Terrain& terrain = *TerrainAt(kZero);
  Grid<float> heights = terrain.Heights();
  for (int row = 0; row < terrain.HeightResolution(); ++row) {
    // Rows run from one edge of the terrain to the other with a sample on both, hence the division
    // by the resolution less one: row 0 lies at the origin and the last row at origin plus size.
    const float z = terrain.Origin().z +
                    terrain.Size().z * static_cast<float>(row) / static_cast<float>(terrain.HeightResolution() - 1);
    // A ridge across the whole width, from z = 20 to z = 60 with its crest at 40. The crest rises
    // 20 * 0.45 = 9, and at z = 30 the rise is 10 * 0.45 = 4.5. Stored heights are fractions of
    // the terrain's height, so the rise is divided by Size().y.
    const float rise = std::max(0.0f, 20 - std::abs(z - 40)) * 0.45f;  // 24 degrees
    for (int column = 0; column < terrain.HeightResolution(); ++column) heights(row, column) += rise / terrain.Size().y;
  }
  terrain.WriteHeights(0, 0, heights);

  for (const Template* kind : {&kT26FIN,
                               &kOT130FlameTankFIN,
                               &kT28FIN,
                               &kPanzerIVT1,
                               &kStuG3F,
                               &kFlakPanzerIV,
                               &kTiger,
                               &kPanzerIII,
                               &kSdKfz251C,
                               &kAerosaniNKL6FIN,
                               &kTruckFIN,
                               &kT26RUS,
                               &kOT130FlameTank,
                               &kT28RUS,
                               &kT34,
                               &kSU76,
                               &kKV1,
                               &kKV2,
                               &kT34WithRiders,
                               &kBM10,
                               &kAerosaniNKL6RUS,
                               &kTruckRUS,
                               &kBM13RocketArtillery}) {
    SCOPED_TRACE(kind->Name());
    // The heading of 15 degrees takes the slope at a slant, which tilts the hull sideways as well
    // as back.
    TankControl& tank = Field(*kind, 0, 0, 15);
    Wait(0.1f);
    Board(tank);
    const float whole = tank.HP;
    Sticks(0, 1);
    // The far foot of the ridge is at z = 60, so by 70 the vehicle has climbed and come down
    // again.
    EXPECT_TRUE(WaitUntil(25, [&] { return tank.Position().z > 70; }));
    // An upward part of 0.9 allows a tilt of about 26 degrees.
    EXPECT_GT(tank.Self().Up().y, 0.9f);
    tank.FireShot();
    // A projectile has to appear for a vehicle with a gun that is no flame tank, and for no other.
    EXPECT_EQ(static_cast<bool>(tank.Projectile), tank.HasGun() && !tank.FlameTank);
    tank.FireMG();
    Wait(0.5f);
    // Compared exactly: neither the crossing nor its own shot may cost the vehicle anything.
    EXPECT_EQ(tank.HP, whole);
    // He gets out before the vehicle is destroyed, and the next kind is placed on the same spot
    // only after a short wait.
    TankUI::Instance->ExitTankClick();
    tank.Self().Destroy();
    Wait(0.1f);
  }
}

TEST_F(Tanks, TheSticksTurnHullTurretAndGunAtTheirOwnRates) {
  Begin();
  TankControl& tank = Field(kPanzerIVT1, 0, 10);
  Board(tank);
  Wait(1);
  const Object& gun = *tank.RefTankMotor->GunBarrel;
  Sticks(1, 0, 1, 1);
  Wait(1);
  EXPECT_NEAR(tank.Self().Heading(), 40, 2);
  // The barrel's heading is measured in the world, so the 40 degrees of the hull and the 26 of the
  // turret add up.
  EXPECT_NEAR(gun.Heading(), 40 + 26, 2);
  // Angles wrap at 360, so 350 is ten degrees to one side of level and the 20 below is on the
  // other side: the second pull moves the barrel through 30 degrees.
  EXPECT_NEAR(gun.Angles().x, 350, 0.5f);
  Sticks(0, 0, 0, -1);
  Wait(2);
  EXPECT_NEAR(gun.Angles().x, 20, 0.5f);
}

TEST_F(Tanks, MarchOnTheObjectiveAndFightWhatTheyMeet) {
  Begin();
  StrategyManager::Of(Side::kFinnish)->StopAllLoops();
  StrategyManager::Of(Side::kFinnish)->ObjectivePrimary = NewObject("Objective", {200, kGround, 200});
  // It starts facing almost away from the objective, which lies at a heading of about 42 degrees,
  // and so has to turn round first.
  TankControl& tank = Field(kPanzerIVT1, 20, 0, 200);
  TankControl& enemy = Field(kT26RUS, 170, 190);
  enemy.Crew = 0;
  EXPECT_TRUE(WaitUntil(240, [&] { return enemy.Destroyed; }));
  // The start is about 269 from the objective, so being within 160 proves more than 100 of
  // advance.
  EXPECT_LT(Distance(tank.Position(), {200, kGround, 200}), 160);
  EXPECT_TRUE(WaitUntil(3, [&] { return !tank.RefTankAI->TargetMain; }));
}

// Engaging, a tank keeps the heading it last took for the objective: once that is called off, it would drive on
// for as long as its target lives.
TEST_F(Tanks, NeitherAFarTargetNorAChargeTakesThemOffTheMap) {
  for (const TankOpmode order : {TankOpmode::kEngage, TankOpmode::kToWaypoint}) {
    // Each order gets a battle of its own, so the second does not inherit the first one's tanks.
    Begin();
    StrategyManager::Of(Side::kFinnish)->StopAllLoops();
    StrategyManager::Of(Side::kFinnish)->ObjectivePrimary = nullptr;
    TankControl& tank = Field(kT26FIN, 0, 400);
    TankControl& enemy = Field(kT26RUS, -450, -450);
    enemy.Crew = 0;
    Wait(1);
    TankAI& brain = *tank.RefTankAI;
    brain.Opmode = order;
    brain.TargetMain = enemy.Self();
    // Set by hand to straight ahead. The tank faces north from z = 400, so holding this heading
    // would carry it over the edge.
    brain.EulerAngleLocalToWaypoint = 0;
    brain.Waypoint = {0, kGround, 900};  // beyond the northern edge
    for (int second = 0; second < 180; ++second) {
      Wait(1);
      // TerrainAt gives nothing off the map. Asking every second stops the test at the first step
      // outside, and the message tells which order led there.
      ASSERT_TRUE(TerrainAt(tank.Position())) << static_cast<int>(order) << ", after " << second << " s";
    }
    EXPECT_GT(tank.Position().y, kGround - 1);
  }
}

TEST_F(Tanks, ADeadEntryNeitherWinsNorBlindsTheGunner) {
  Begin();
  TankAI& brain = *Field(kT26FIN, 20, 0).RefTankAI;
  Object& near = Place(kSovietSoldier, 20, 40);
  Object& far = Place(kSovietSoldier, 20, 50);
  Object& dead = Place(kSovietSoldier, 20, 10);
  Wait(0.1f);
  dead.Get<SoldierMotor>()->SoldierDeath();
  // The limit falls between the two living men, who stand 40 and 50 away. The dead one is nearest
  // at 10, so a choice by distance alone would take him.
  brain.MaxTargetDistance = 45;
  brain.Targets = {far, near, dead};
  brain.TargetSelection();
  EXPECT_EQ(brain.TargetMain.Find(), &near);
  // Selection also prunes the list: the dead man and the one out of range are both gone.
  EXPECT_EQ(brain.Targets.Count(), 1);
}

// Its detector hears only of the other side's men (and of vehicles and the player).
TEST_F(Tanks, ItsDetectorListsTheEnemysMenButNotItsOwn) {
  Begin();
  TankAI& brain = *Field(kT26FIN, 20, 0).RefTankAI;
  Object& enemy = Place(kSovietSoldier, 20, 60);
  // Both men stand about 60 from the tank, so it is their side and not the distance that decides.
  Object& own = Place(kSMGFinnish, 30, 60);
  EXPECT_TRUE(WaitUntil(5, [&] { return brain.Targets.Contains(enemy); }));
  // Looked at only once the enemy is listed, when the detector has shown that it works.
  EXPECT_FALSE(brain.Targets.Contains(own));
}

// A truck is listed, so it comes in as three men, but it is lost as two; the whole force count keeps both.
TEST_F(Tanks, ALossCountsInTheSectorTalliesButNotInTheForceCountAndIsReplaced) {
  Begin();
  WarManager& war = *WarManager::Instance;
  // Held as Ref because both vehicles are removed during the test; a Ref turns false when its
  // vehicle is gone.
  const Ref<TankControl> lost = Field(kStuG3F, 50, 50);
  const Ref<TankControl> truck = Field(kTruckFIN, -50, 50);
  Wait(4);
  lost->Crew = truck->Crew = 0;  // nobody bails out
  lost->HP = truck->HP = -5;
  Wait(31);
  EXPECT_FALSE(lost || truck);
  // Three men for each vehicle make 6. The sector loses 3 for the gun and 2 for the truck, which
  // leaves 6 - 5 = 1, while its deaths count the two vehicles.
  EXPECT_EQ(war.ConfederateForceCount, 6);
  EXPECT_EQ(WarManager::In(war.ConfederateSectorForces, sectors::kSandbox), 1);
  EXPECT_EQ(WarManager::In(war.ConfederateSectorDeathsCav, sectors::kSandbox), 2);

  const List<Ref<Object>>& listed = TankManager::Instance->T26TanksFIN;
  ASSERT_TRUE(WaitUntil(30, [&] { return !listed.IsEmpty(); }));
  // The list holds the replacement for the gun alone, standing where the lost one was placed.
  EXPECT_EQ(listed.Count(), 1);
  EXPECT_EQ(listed[0]->Name(), "StuG3F");
  EXPECT_LT(Distance(listed[0]->Position(), {50, kGround, 50}), 1);
}

TEST_F(Tanks, AWreckPutsItsDriverOutAndIsNotOfferedAgain) {
  Begin();
  const Ref<TankControl> tank = Field(kT26FIN, 0, 10);
  Board(*tank);
  // The button is still held when the tank is wrecked and let go only after it is gone, so the
  // release has to cope without a tank.
  TankUI::Instance->MGButtonDown();
  tank->HP = 0;
  Wait(31);
  EXPECT_FALSE(tank);
  EXPECT_FALSE(PlayerMotor::Instance->DrivingTank);
  TankUI::Instance->MGButtonUp();

  TankControl& parked = Field(kT26RUS, Player().Position().x + 4, Player().Position().z);
  // With its mind stopped it stays within reach of the player, and only its destruction can take
  // the offer away.
  parked.RefTankAI->StopAI();
  EXPECT_TRUE(WaitUntil(3, [] { return TankUI::Instance->NearTankUI->IsShown(); }));
  parked.HP = 0;
  Wait(3);
  // After three seconds the wreck is still there to be read, so the offer must end at destruction
  // and not at removal.
  EXPECT_TRUE(parked.Destroyed);
  EXPECT_FALSE(TankUI::Instance->NearTankUI->IsShown());
}

TEST_F(Tanks, LeavingEndsTheBurstAndTheNextBoardingRestoresTheFireButton) {
  Begin();
  TankControl& tank = Field(kOT130FlameTankFIN, 0, 10);
  tank.FlameFuel = 0;
  Board(tank);
  TankUI& panel = *TankUI::Instance;
  panel.FireTankGun();
  panel.MGButtonDown();
  EXPECT_FALSE(panel.FireTankCannonButton->IsEnabled());
  panel.ExitTankClick();
  EXPECT_FALSE(tank.MachineGunFiring);
  // No time passes between leaving and boarding, so the boarding itself has to enable the button,
  // not a timer.
  Board(tank);
  EXPECT_TRUE(panel.FireTankCannonButton->IsEnabled());
}

TEST_F(Tanks, TanksBesideHimTakeHisOrdersAndFollowersKeepUpUntilToldToHold) {
  Begin();
  TankControl& own = Field(kT26FIN, 0, 10);
  TankControl& other = Field(kT26FIN, 15, 0);
  Wait(1);
  Board(own);
  Wait(1);
  // It stood near him before he boarded, when the order panel had no use for it.
  EXPECT_TRUE(TankUI::Instance->TankCommandUI->IsShown());
  TankUI::Instance->TanksFollowButtonClick();
  // The two stand about 18 apart, already under the limit of 20. The jump opens the gap to about
  // 131, so the check can pass only if the other one follows.
  own.Self().Move(kForward * 120.0f);
  EXPECT_TRUE(WaitUntil(60, [&] { return Distance(own.Position(), other.Position()) < 20; }));
  TankUI::Instance->TanksStandGroundButtonClick();
  Wait(3);
  EXPECT_LT(other.RefTankMotor->Speed, 0.1f);
}

TEST_F(Tanks, ALauncherSendsOneSalvoThatLandsNearItsTarget) {
  Begin();
  TankControl& launcher = Field(kBM13RocketArtillery, 200, 0);
  TankControl& target = Field(kTiger, 200, 200);
  target.RefTankAI->StopAI();
  // Enough to outlast the salvo, as its position is still needed at the end.
  target.HP = 10'000;
  const Bm13Control& ramp = *launcher.RefBm13Control;
  ASSERT_TRUE(WaitUntil(20, [&] { return ramp.Firing; }));
  // Taken the moment firing starts, to follow this one rocket for the 8.2 seconds until its
  // distance is measured.
  const Ref<Object> rocket = ramp.Rocket;
  Wait(4.2f);
  EXPECT_NEAR(ramp.RocketsOnRamp, 7, 1);
  Wait(4);
  EXPECT_LT(Distance(rocket->Position(), target.Position()), 80);
}

TEST_F(Tanks, ATruckThatLosesItsGunnerIsLeftForAnyone) {
  Begin();
  TankControl& truck = Field(kTruckRUS, 300, 0);
  Wait(1);
  EXPECT_GE(truck.Soldiers.Count(), 2);
  truck.Self().FindChild("GunnersPlace")->GetInChildren<SoldierMotor>()->SoldierDeath();
  // No wait in between: the gunner's death has to give up the truck within the same call.
  EXPECT_TRUE(truck.Passive);
}

TEST_F(Tanks, WheelsTurnAgainAfterTheDistanceSwitch) {
  Begin();
  TankControl& sled = Field(kAerosaniNKL6FIN, 0, 30);
  Wait(0.1f);
  sled.Self().Get<TankCTRL>()->DisableTank();
  sled.Self().Get<TankCTRL>()->EnableTank();
  const Object& propeller = sled.RefTankMotor->Wheels[0]->Self();
  Wait(0.5f);
  const Quat before = propeller.LocalRotation();
  Wait(0.1f);
  // More than 20 degrees in a tenth of a second, so the propeller has to spin at over 200 degrees
  // per second.
  EXPECT_GT(AngleBetween(before, propeller.LocalRotation()), 20);
}

}  // namespace
}  // namespace motti
