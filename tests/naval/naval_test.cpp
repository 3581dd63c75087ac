/*
 * Tries out ships on a lake made for the purpose and on the Tolvajarvi map: ramming, mines,
 * boarding, gunnery, towing, landings, docks, harbours and the replacement of losses. BeginAtLake
 * floods the field north of the player; ships are then launched and given a speed by hand, so that
 * a meeting happens at a known place and pace. The player's way to the helm has a fixed order: a
 * ship beside him, boarding, then steering. Ships, docks and the player meet in shared managers,
 * and the checks read the counts, lists and buttons kept there.
 */
#include "artillery/guns/gun.h"
#include "campaign/stronghold_manager.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/infantry/soldiers.h"
#include "content/naval/harbours.h"
#include "content/naval/ships.h"
#include "economy/res_manager.h"
#include "infantry/soldier_motor.h"
#include "naval/dock_control.h"
#include "naval/dock_ui.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_col.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/naval_stronghold_control.h"
#include "naval/navy_manager.h"
#include "naval/ship_ui.h"
#include "naval/shipyard.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"
#include "terrain/terrain_mod_manager.h"

namespace motti {
namespace {

using namespace templates;

// The player stands on the south shore of a lake that fills the rest of the field.
class NavalTest : public BattleTest {
 protected:
  void BeginAtLake(Side side = Side::kFinnish) {
    Begin(side);
    Terrain& field = *TerrainModManager::Instance->TerrainMain;
    const int samples = field.HeightResolution();
    // Heights are stored as fractions of the terrain's height, so the level of -6 is taken from
    // the origin and divided by the size. The flooding starts two samples past the middle, which
    // leaves the player dry.
    field.WriteHeights(0, samples / 2 + 2, Grid<float>(samples, samples, (-6 - field.Origin().y) / field.Size().y));
  }

  static IroncladControl& Ship(const Template& ship, float x, float z, float heading = 0) {
    IroncladControl& control = *LaunchShip(ship, {x, z}, heading).Get<IroncladControl>();
    // A passive ship still picks targets and fires on soldiers, as tests below show. The test of a
    // ram that must steer by itself launches its ship without this flag.
    control.PassiveShip = true;
    return control;
  }

  // Beside the player, with its bow to the east.
  IroncladControl& Board(const Template& ship) {
    IroncladControl& control = Ship(ship, 0, 20, 90);
    // An expectation and not an assertion, because an assertion returns without a value and this
    // helper must return a ship.
    EXPECT_TRUE(WaitUntil(2, [] { return ShipUI::Instance->NearShipUI->IsShown(); }));
    ShipUI::Instance->BoardShip();
    return control;
  }

  IroncladControl& Steer(const Template& ship) {
    IroncladControl& control = Board(ship);
    ShipUI::Instance->OperateShip();
    return control;
  }

  static void Drive(IroncladControl& ship, float speed) {
    // Without drag the ship keeps the given speed until it strikes something, so distances can be
    // worked out from it.
    ship.BoatRigidbody->SetDrag(0);
    ship.BoatRigidbody->SetVelocity(ship.Self().Forward() * speed);
  }

  static void Wreck(IroncladControl& ship) {
    ship.HP = 0;
    // Setting the points alone sinks nothing; this call draws the consequences.
    ship.UpdateHP();
  }

  IroncladControl& TakeInTow(IroncladControl& tug) {
    // Counts on the tug lying where Board put it, at (0, 20) with its bow to the east, so that the
    // barge is 32 m dead ahead. At 4 m/s the tug covers at most 16 m before the button must show.
    IroncladControl& barge = Ship(kMortarBargeCSN, 32, 20, 90);
    barge.BoatKinematic();
    Drive(tug, 4);
    EXPECT_TRUE(WaitUntil(4, [] { return ShipUI::Instance->TowBargeButton->IsShown(); }));
    ShipUI::Instance->TowBarge();
    return barge;
  }

  static const std::string& Headline() { return QuickTextUI::Instance->QuickHeadlineTextDisplay->GetText(); }
};

TEST_F(NavalTest, WhatABowDoesToTheShipThatItStrikes) {
  struct Case {
    const Template& Striker;
    const Template& Struck;
    float Speed;
    float Left;
  };
  // The first two rows bracket the ramming speed: 12 costs the enemy 60 points, 9.5 nothing. Ships
  // of the striker's own side go unharmed, a torpedo boat needs no such speed, and a gunboat or
  // the Soviet ironclad does no harm even at 14.
  for (const Case& row : {Case{kIroncladCSN, kIroncladUnion, 12, 40}, Case{kIroncladCSN, kIroncladUnion, 9.5f, 100},
                          Case{kIroncladCSN, kMortarBargeUnion, 25, 0}, Case{kIroncladCSN, kSteamerCSN, 12, 100},
                          Case{kTorpedoBoatCSN, kIroncladUnion, 8, 0}, Case{kTorpedoBoatCSN, kSteamerCSN, 8, 100},
                          Case{kGunboatCSN, kIroncladUnion, 14, 100}, Case{kIroncladUnion, kSteamerCSN, 14, 100}}) {
    SCOPED_TRACE(fmt::format("{} at {} on {}", row.Striker.Name(), row.Speed, row.Struck.Name()));
    BeginAtLake();
    IroncladControl& striker = Ship(row.Striker, 0, 200);
    const IroncladControl& struck = Ship(row.Struck, 0, 230, 90);
    Drive(striker, row.Speed);
    // The centres are 30 m apart and the slowest striker makes 8 m/s, so it needs less than 3.75
    // s.
    Wait(4);
    EXPECT_NEAR(struck.HP, row.Left, 0.5f);
    EXPECT_EQ(struck.Destroyed, row.Left == 0);
    EXPECT_EQ(striker.HP, 100);
    // A torpedo boat has used its charge in both its rows, even on the friend that it did not
    // hurt; no other striker has one to use.
    EXPECT_EQ(striker.TorpedoBoatChargeCoolingDown, striker.TorpedoBoat);
  }
}

// Left to its brain, a ram steers onto the enemy it has seen, drives past ramming speed and strikes with its stem.
TEST_F(NavalTest, AnAIRamRunsDownAnEnemyShipByItself) {
  BeginAtLake();
  // Launched directly, as Ship would make it passive.
  IroncladControl& ram = *LaunchShip(kIroncladCSN, {0, 200}, 0).Get<IroncladControl>();
  const IroncladControl& prey = Ship(kSteamerUnion, 0, 350, 90);
  const IroncladCol& stem = *ram.Self().Get<IroncladCol>();
  float before_blow = prey.HP;
  // The particles mark the blow. Until they show, each look stores the prey's points, so what is
  // left in before_blow is the state just before the impact.
  ASSERT_TRUE(WaitUntil(90, [&] {
    if (stem.RamParticles->IsShown()) return true;
    before_blow = prey.HP;
    return false;
  }));
  EXPECT_FALSE(ram.PlayerSailing);
  EXPECT_TRUE(stem.RamCoolingDown);
  // Shells are still in flight in the frame of the blow, so the whole loss is the stem's.
  EXPECT_GE(before_blow - prey.HP, 50);
}

TEST_F(NavalTest, TwoMinesOfItsOwnSideSinkAShipWhichIsCountedOnceAndThenRemoved) {
  BeginAtLake();
  // A Ref, because the ship is removed in the end and the test has to notice.
  const Ref<IroncladControl> ship = Ship(kSloopOfWarUnion, 0, 200);
  Spawn(&kTorpedoMineUnion, {0, 0, 226});
  Drive(*ship, 5);
  Wait(3);
  EXPECT_EQ(ship->HP, 50);
  // Placed in the ship's own frame, 24 m ahead of its bow line, wherever the first mine has left
  // it. The speed is set anew for the same reason.
  Spawn(&kTorpedoMineUnion, ship->Self().ToWorld({0, 0, 24}));
  Drive(*ship, 5);
  ASSERT_TRUE(WaitUntil(3, [&] { return ship->Destroyed; }));
  // Wrecking it a second time must not raise the losses.
  Wreck(*ship);

  const NavyManager& navy = *NavyManager::Instance;
  EXPECT_EQ(Headline(), "Soviet Flagship Destroyed!");
  EXPECT_EQ(navy.UnionShipsLeft, 0);
  EXPECT_EQ(navy.ShipsLostTotalUnion, 1);
  EXPECT_TRUE(navy.Flagships.IsEmpty());
  Wait(39);
  // After 39 s it has sunk by about 3 m but still exists; only then may it be removed.
  EXPECT_LT(ship->Position().y, -2.9f);
  EXPECT_TRUE(WaitUntil(12, [&] { return !ship; }));
}

TEST_F(NavalTest, WrecksLeaveLootThatSoonSinks) {
  BeginAtLake();
  for (int i = 0; i < 12; ++i) Wreck(Ship(kFlatboat, 30.0f * static_cast<float>(i), 200));
  EXPECT_EQ(NavyManager::Instance->ShipsLostTotalUnion, 12);
  EXPECT_TRUE(WaitUntil(50, [] { return bool{FindObject("RubbleWood")}; }));
  Wait(32);
  // The search goes by name, so every piece must be gone and not just the one seen first.
  EXPECT_FALSE(FindObject("RubbleWood"));
}

TEST_F(NavalTest, EveryShipCanBeBoardedAndHasItsCrew) {
  struct Case {
    const Template& Ship;
    Side Navy;
    int Crew;
  };
  constexpr Side kFinn = Side::kFinnish;
  constexpr Side kSoviet = Side::kSoviet;
  for (const Case& row :
       {Case{kIroncladCSN, kFinn, 16}, Case{kSteamerGunboatCSN, kFinn, 24}, Case{kSteamerCSN, kFinn, 8},
        Case{kTorpedoBoatCSN, kFinn, 1}, Case{kGunboatCSN, kFinn, 2}, Case{kMortarBargeCSN, kFinn, 4},
        Case{kSloopOfWarUnion, kSoviet, 22}, Case{kIroncladUnion, kSoviet, 22}, Case{kTorpedoBoatUnion, kSoviet, 2},
        Case{kMortarSchoonerUnion, kSoviet, 4}, Case{kFlatboat, kSoviet, 0}}) {
    SCOPED_TRACE(row.Ship.Name());
    BeginAtLake(row.Navy);
    const IroncladControl& ship = Board(row.Ship);
    Wait(3);
    EXPECT_EQ(ship.Faction, row.Navy);
    EXPECT_EQ(ship.Crew.Count(), row.Crew);
    // Three seconds after boarding he still stands at the boarding place, so the ship carries him.
    EXPECT_LT(Distance(Player().Position(), ship.BoardShipPosition->Position()), 1);
    for (const Ref<Object>& sailor : ship.Crew) {
      EXPECT_TRUE(sailor->IsActive() && sailor->HasTag(tags::Soldier(row.Navy)));
      // Above the water and not fallen through the deck. The flatboat has no crew, so the loop
      // does nothing there.
      EXPECT_GT(sailor->Position().y, 0.5f);
    }
  }
}

TEST_F(NavalTest, CrewSwitchingLeavesTheDeadAndTheGoneAlone) {
  BeginAtLake();
  IroncladControl& ship = Board(kIroncladCSN);
  Wait(0.2f);
  // One man dies and stays in the list, the next is destroyed and leaves an entry that refers to
  // nothing. The switch has to get past both.
  ship.Crew[0]->Get<SoldierMotor>()->SoldierDeath();
  ship.Crew[1]->Destroy();
  Wait(0.2f);
  ship.CrewKinematic();
  // The living are hidden by the switch, as man 2 shows, but the dead man stays visible.
  EXPECT_TRUE(ship.Crew[0]->IsShown());
  EXPECT_FALSE(ship.Crew[2]->IsShown());
}

TEST_F(NavalTest, AWreckUnderThePlayerLetsTheNextShipOfferItself) {
  BeginAtLake();
  IroncladControl& first = Board(kTorpedoBoatCSN);
  // It lies 12 m beyond the first ship, close enough to be offered as soon as the player is no
  // longer aboard the other.
  const IroncladControl& second = Ship(kGunboatCSN, 0, 32, 90);
  Wait(2);
  EXPECT_FALSE(ShipUI::Instance->NearShipUI->IsShown());
  Wreck(first);
  EXPECT_EQ(Headline(), "Your Ironclad is destroyed!");
  EXPECT_TRUE(WaitUntil(2, [] { return ShipUI::Instance->NearShipUI->IsShown(); }));
  EXPECT_EQ(IroncladManager::Instance->ActiveIronclad, Ref(second.Self()));
}

TEST_F(NavalTest, ThePlayerWhoFallsAboardLeavesTheShipForGood) {
  // He dies in two ways: with the ship that he steers, or by his own wounds as a passenger.
  for (const bool at_the_helm : {true, false}) {
    SCOPED_TRACE(at_the_helm);
    BeginAtLake();
    IroncladControl& ship = Board(kTorpedoBoatCSN);
    Object& soldier = Place(kFinnishSoldier, 5, -5);
    // Listed as boarded by hand, to see that he is visible after the player is gone from the ship.
    ship.CrewBoarded.Add(soldier);
    if (at_the_helm) {
      ShipUI::Instance->OperateShip();
      Wreck(ship);
    } else {
      PlayerStats::Instance->Health = 0;
      PlayerStats::Instance->HealthUpdate();
    }
    ASSERT_TRUE(PlayerStats::Instance->PlayerIsDead);
    ASSERT_TRUE(WaitUntil(6, [] { return !PlayerStats::Instance->PlayerIsDead; }));
    // The ship, the fleet and the player each keep a flag of their own for being aboard, and all
    // three must be cleared.
    EXPECT_FALSE(ship.PlayerOnShip || IroncladManager::Instance->PlayerOnShip || PlayerMotor::Instance->Sailing);
    EXPECT_FALSE(ShipUI::Instance->SailingShipUI->IsShown() || ShipUI::Instance->NearBridgeUI->IsShown());
    EXPECT_TRUE(soldier.IsShown());
  }
}

TEST_F(NavalTest, TheGunsAreThePlayersOnlyWhileHeSteers) {
  BeginAtLake();
  IroncladControl& ship = Steer(kIroncladCSN);
  const Gun& gun = *ship.CannonsLeft.Guns[0];
  ShipUI::Instance->CannonElevationSlider->SetNormalised(0);
  // Angles run from 0 to 360, so 354 is 6 degrees below zero.
  EXPECT_NEAR(gun.BarrelObject->LocalAngles().x, 354, 0.01f);
  // The battery is chosen first, since firing uses the chosen one; the right side must stay
  // silent.
  ShipUI::Instance->CannonsLeft();
  ShipUI::Instance->CannonsFire();
  EXPECT_TRUE(gun.Projectile && gun.PlayerOperating);
  EXPECT_FALSE(ship.CannonsRight.Guns[0]->Projectile);
  Wait(11.5f);
  // The button is still away after 11.5 s and must be back before 13.5 s.
  EXPECT_FALSE(ShipUI::Instance->CannonFireButton->IsShown());
  EXPECT_TRUE(WaitUntil(2, [] { return ShipUI::Instance->CannonFireButton->IsShown(); }));
  ShipUI::Instance->AnkerDown();
  EXPECT_FALSE(gun.PlayerOperating);
}

TEST_F(NavalTest, AShipShellsEnemySoldiersOnItsBeam) {
  BeginAtLake();
  // With the bow to the east the right side faces south, where the soldier stands 160 m off. So
  // only that battery may fire.
  const IroncladControl& ship = Ship(kSteamerGunboatUnion, 100, 120, 90);
  Place(kFinnishSoldier, 100, -40);
  // A battery that is no longer ready has fired.
  EXPECT_TRUE(WaitUntil(6, [&] { return !ship.CannonsRight.Ready; }));
  EXPECT_TRUE(ship.CannonsRight.Guns[0]->Projectile);
  EXPECT_TRUE(ship.CannonsLeft.Ready && ship.CannonsFront.Ready);
}

TEST_F(NavalTest, TargetSelectionDropsShipsThatAreGoneWreckedOrFar) {
  BeginAtLake();
  IroncladAI& brain = *Ship(kIroncladCSN, -450, 100).RefIroncladAI;
  IroncladControl& gone = Ship(kGunboatUnion, 0, 100);
  IroncladControl& wreck = Ship(kGunboatUnion, 0, 200);
  const IroncladControl& far = Ship(kGunboatUnion, 450, 100);
  const IroncladControl& near = Ship(kGunboatUnion, 0, 300);
  // The list is filled by hand, and the current target is the ship about to vanish. The far ship
  // is 900 m away and the near one about 492 m, which leaves one valid choice.
  brain.EnemyShipsNear = {gone.Self(), wreck.Self(), far.Self(), near.Self()};
  brain.TargetMain = gone.Self();
  gone.Self().Destroy();
  Wreck(wreck);
  Wait(4.5f);
  EXPECT_EQ(brain.TargetMain, Ref(near.Self()));
  EXPECT_EQ(brain.EnemyShipsNear.Count(), 1);
}

TEST_F(NavalTest, ASovietSteamerLandsSovietMarinesOnce) {
  struct Case {
    Side Player;
    bool HasObjective;
    int Landed;
  };
  // The same steamer lands 12 men against a Finnish player but 6 for a Soviet one, and none
  // without a Finnish base to attack.
  for (const Case& row :
       {Case{Side::kFinnish, true, 12}, Case{Side::kSoviet, true, 6}, Case{Side::kFinnish, false, 0}}) {
    BeginAtLake(row.Player);
    if (row.HasObjective)
      StrongholdManager::Instance->Strongholds(Side::kFinnish, sectors::kSandbox).Add(NewObject("Base"));
    // Heading 180 at z = 30, it runs straight at the player's shore.
    IroncladControl& ship = Ship(kSteamerGunboatUnion, 200, 30, 180);
    Drive(ship, 6);
    Wait(3);
    const auto marines = FindAll<SoldierMotor>();
    EXPECT_EQ(std::ssize(marines), row.Landed);
    for (const Ref<SoldierMotor>& marine : marines) EXPECT_TRUE(marine->Self().HasTag(tags::kSoldierN));
    // The marines are used up by a landing even when only six men appear, so the ship cannot land
    // again.
    EXPECT_EQ(ship.Marines, row.HasObjective ? 0 : 12);
  }
}

TEST_F(NavalTest, OnTolvajarviTheSteamerFindsTheLandingBeachByItself) {
  Begin();
  LoadScene("Tolvajarvi");
  Wait(0.5f);
  EXPECT_EQ(WarManager::Instance->ActiveSector, sectors::kTolvajarvi);
  const Ref<IroncladControl> steamer = FindObject("SteamerGunboatUnion")->Get<IroncladControl>();
  for (const Ref<IroncladControl>& ship : FindAll<IroncladControl>()) {
    if (ship != steamer) ship->Self().Destroy();
  }
  // The map's own men are removed, so that those counted at the end are the marines.
  for (const Ref<SoldierMotor>& man : FindAll<SoldierMotor>()) man->Self().Destroy();
  Player().SetPosition(OnGround({0, 0, 100}));
  ASSERT_TRUE(WaitUntil(240, [&] { return steamer->Marines == 0; }));
  Wait(3);
  const auto ashore = [&](Ref<SoldierMotor> man) {
    // Near the steamer and not under water, for a man set down too far out would stand on the lake
    // bed.
    return Distance(man->Position(), steamer->Position()) < 70 && man->Position().y > -1;
  };
  EXPECT_EQ(std::ranges::count_if(FindAll<SoldierMotor>(), ashore), 12);
}

TEST_F(NavalTest, OnTolvajarviNoShipStaysStranded) {
  Begin();
  LoadScene("Tolvajarvi");
  Wait(0.5f);
  for (const Ref<SoldierMotor>& man : FindAll<SoldierMotor>()) man->Self().Destroy();
  Wait(31);

  // LastFix is where the ship was when it last got more than 40 m away from its previous fix, and
  // SecondsThere is the time since then.
  struct Voyage {
    Ref<IroncladControl> Ship;
    Vec3 LastFix;
    int SecondsThere = 0;
  };
  std::vector<Voyage> voyages;
  for (const Ref<IroncladControl>& ship : FindAll<IroncladControl>()) {
    // Ships that are not under way are left out, or those lying still on purpose would count as
    // stranded.
    if (ship->FromIroncladMotor->NavColSailing) voyages.push_back({ship, ship->Position()});
  }
  ASSERT_FALSE(voyages.empty());
  for (int second = 0; second < 20 * 60; second += 5) {
    Wait(5);
    ASSERT_TRUE(NavyManager::Instance) << "the battle ended after " << second << " s";
    for (Voyage& voyage : voyages) {
      if (!voyage.Ship || voyage.Ship->Destroyed) continue;
      voyage.SecondsThere += 5;
      // A new fix also sets the seconds back to 0, through the default of the member.
      if (Distance(voyage.Ship->Position(), voyage.LastFix) > 40) voyage = {voyage.Ship, voyage.Ship->Position()};
      // A ship may take 35 rounds of 5 s, or 175 s, to get 40 m away from its fix; the 36th fails.
      ASSERT_LT(voyage.SecondsThere, 180) << voyage.Ship->ShipName << " at " << second << " s";
    }
  }
  const auto afloat = [](const Voyage& voyage) { return voyage.Ship && !voyage.Ship->Destroyed; };
  // Sunk ships are skipped above, so without this a fleet that had all gone down would pass.
  EXPECT_GE(std::ranges::count_if(voyages, afloat), 2);
}

TEST_F(NavalTest, OnlyThePlayersShipIsOfferedATowWhichEndsWithTheBarge) {
  BeginAtLake();
  Ship(kMortarBargeCSN, 0, 230, 90);
  // A friendly steamer runs up to the barge, but the player is not aboard, so no tow may be
  // offered.
  Drive(Ship(kSteamerCSN, 0, 205), 5);
  Wait(3);
  EXPECT_FALSE(IroncladManager::Instance->ActiveBarge);

  IroncladControl& tug = Steer(kIroncladCSN);
  IroncladControl& barge = TakeInTow(tug);
  // The tug is set 100 m to the east and sails on. The barge was near x = 32, so only the tow can
  // bring it past 80.
  tug.Self().SetPosition({100, 0, 60});
  Drive(tug, 6);
  Wait(10);
  EXPECT_GT(barge.Position().x, 80);
  barge.Self().Destroy();
  Wait(1);
  // The controls for the barge stand in place of the mine button during a tow, and the two must
  // change back when the barge is gone.
  EXPECT_FALSE(ShipUI::Instance->MortarBargeUI->IsShown());
  EXPECT_TRUE(ShipUI::Instance->MineButton->IsShown());
}

TEST_F(NavalTest, AWreckTowedToADockIsSalvaged) {
  BeginAtLake();
  Spawn(&kDockUnion, {300, 0, 0});
  IroncladControl& tug = Steer(kIroncladCSN);
  const Ref<IroncladControl> barge = TakeInTow(tug);
  // Wrecked while in tow, since it is a wreck that the dock turns into iron.
  Wreck(*barge);
  const float iron = ResManager::Instance->Iron;
  tug.Self().SetPosition({300, 0, 80});
  Wait(0.5f);
  EXPECT_FALSE(barge);
  EXPECT_EQ(ResManager::Instance->Iron, iron + 50);
  EXPECT_FALSE(ShipUI::Instance->MortarBargeUI->IsShown());
  EXPECT_TRUE(ShipUI::Instance->MineButton->IsShown());
  // The dock deals with the barge by itself and does not open its menu.
  EXPECT_FALSE(DockUI::Instance->DockMainUI->IsShown());
}

TEST_F(NavalTest, AnEscortFollowsChargesAndOutlivesItsFlagship) {
  BeginAtLake();
  IroncladManager& fleet = *IroncladManager::Instance;
  IroncladControl& flagship = Steer(kIroncladCSN);
  IroncladMotor& escort = *Ship(kGunboatCSN, -200, 250).FromIroncladMotor;
  escort.NavColSailing = true;
  Wait(0.5f);
  fleet.ShipsFollow();
  // A repeated order must not list the escort twice.
  fleet.ShipsFollow();
  EXPECT_EQ(fleet.ShipsFollowing.Count(), 1);
  EXPECT_TRUE(WaitUntil(60, [&] { return Distance(escort.Position(), flagship.Position()) < 65; }));

  // The flagship is turned to the north, and the charge goes far beyond it: the escort must pass z
  // = 380, and drops off the list when done.
  flagship.Self().SetPose({0, 0, 60}, kUnturned);
  fleet.ShipsCharge();
  EXPECT_TRUE(WaitUntil(80, [&] { return fleet.ShipsFollowing.IsEmpty(); }));
  EXPECT_GT(escort.Position().z, 380);

  escort.Self().SetPosition({100, 0, 200});
  Wait(0.5f);
  fleet.ShipsFollow();
  ASSERT_EQ(fleet.ShipsFollowing.Count(), 1);
  ShipUI::Instance->AnkerDown();
  flagship.Self().Destroy();
  Wait(0.5f);
  EXPECT_TRUE(fleet.ShipsFollowing.IsEmpty());
  // There is no ship to command any more. These buttons have nothing to show for themselves; it is
  // enough that pressing them does not crash.
  for (const auto press : {&ShipUI::OperateShip, &ShipUI::CannonsFire, &ShipUI::TorpedoMine, &ShipUI::ShipsCharge}) {
    (*ShipUI::Instance.*press)();
  }
}

TEST_F(NavalTest, TheDockSellsForExactlyThePriceAndMendsNoWreck) {
  BeginAtLake(Side::kSoviet);
  Shipyard::Of(Side::kSoviet).DocksInSector.Add(Spawn(&kDockUnion, {300, 0, 0}));
  ResManager& stocks = *ResManager::Instance;
  DockUI& dock = *DockUI::Instance;
  // Just the price of one steamer gunboat. The mortar barge must stay out of reach.
  stocks.Iron = 45;
  stocks.Wood = 40;
  dock.BuildShips();
  EXPECT_TRUE(dock.BuildShipButtonsUnion.BuildSteamerGunboatButton->IsEnabled());
  EXPECT_FALSE(dock.BuildShipButtonsUnion.BuildMortarBargeButton->IsEnabled());
  dock.BuildSteamerGunboat();
  dock.BuildSteamerGunboat();
  // The second order finds empty stocks and must neither take them below zero nor add a ship.
  EXPECT_EQ(stocks.Iron + stocks.Wood, 0);
  EXPECT_EQ(GameMainUI::Instance->UnionShipsLeft->GetText(), "1");

  IroncladControl& ship = Board(kTorpedoBoatUnion);
  ship.HP = 30;
  dock.RepairShip();
  EXPECT_EQ(ship.HP, 100);
  Wreck(ship);
  dock.RepairShip();
  EXPECT_EQ(ship.HP, 0);
}

TEST_F(NavalTest, ATieBlockadesOnlyASovietHarbourAndABlockadeOutlastsTheLastShip) {
  for (const Side owner : kBothSides) {
    BeginAtLake();
    const Template* harbour = BySide(owner, &kNavalStrongholdCSN, &kNavalStrongholdUnion);
    const NavalStrongholdControl& stronghold = *Spawn(harbour, {0, 0, 200}).Get<NavalStrongholdControl>();
    Object& finnish = Ship(kGunboatCSN, -50, 200).Self();
    Object& soviet = Ship(kGunboatUnion, 50, 200).Self();
    // Sends one ship 250 m off and tells whether the harbour, its flag and the navy manager all
    // report a blockade.
    const auto blockaded_after_leaving = [&](Object& ship) {
      ship.Move({0, 0, 250});
      Wait(0.2f);
      return stronghold.Blockaded && stronghold.NeutralFlag->IsShown() && NavyManager::Instance->DockBlocked(owner);
    };
    Wait(0.2f);
    // With one ship of each side the Soviet harbour is blockaded and the Finnish one is not.
    EXPECT_EQ(stronghold.Blockaded, owner == Side::kSoviet);
    // Only the Soviet ship is left, which closes the Finnish harbour and frees the Soviet one.
    // When it leaves too, nothing changes.
    EXPECT_EQ(blockaded_after_leaving(finnish), owner == Side::kFinnish);
    EXPECT_EQ(blockaded_after_leaving(soviet), owner == Side::kFinnish);
  }
}

TEST_F(NavalTest, TheFinnishYardKeepsItsSquadronOnlyWithAFinnishPlayersStocks) {
  for (const Side side : kBothSides) {
    SCOPED_TRACE(side == Side::kFinnish ? "Finnish player" : "Soviet player");
    BeginAtLake(side);
    ConfederacyNavyManager& yard = *ConfederacyNavyManager::Instance;
    yard.DocksInSector.Add(Spawn(&kDockCSN, {300, 0, 0}));
    ResManager& stocks = *ResManager::Instance;
    // Enough for one ironclad at 110 iron and 50 wood and two steamer gunboats at 45 and 40 each,
    // with 5 wood to spare. A Soviet player's stocks must stay untouched.
    stocks.Iron = 110 + 2 * 45;
    stocks.Wood = 50 + 2 * 40 + 5;
    Wait(17);
    const bool pays = side == Side::kFinnish;
    EXPECT_EQ(yard.Ironclads.Count(), pays ? 1 : 0);
    EXPECT_EQ(yard.SteamerGunboats.Count(), pays ? 2 : 0);
    EXPECT_EQ(stocks.Iron, pays ? 0 : 200);
    EXPECT_EQ(stocks.Wood, pays ? 5 : 135);
    if (!pays) continue;
    yard.Ironclads.Clear();  // as a salvage does
    Wait(9);
    EXPECT_TRUE(yard.Ironclads.IsEmpty());  // with no iron left
  }
}

TEST_F(NavalTest, OnTolvajarviTheReserveReplacesALostShipAwayFromTheLandingShoreAndItsBerth) {
  Begin();
  LoadScene("Tolvajarvi");
  Wait(0.5f);
  ResManager::Instance->Iron = 0;  // nor does the Finnish yard buy any
  // Only the steamer gunboats stay afloat, so that no other loss comes first in the reserve's order.
  for (const Ref<IroncladControl>& ship : FindAll<IroncladControl>()) {
    if (ship->Self().Name() != "SteamerGunboatCSN") ship->Self().Destroy();
  }
  NavyManager& navy = *NavyManager::Instance;
  const int steamers = navy.SteamerGunboatsCSN;
  ASSERT_GT(steamers, 0);
  const auto lose_a_steamer = [&] {
    for (const Ref<IroncladControl>& ship : FindAll<IroncladControl>()) {
      // The return ends the search, so that one ship is lost and not all of them.
      if (ship->Self().Name() == "SteamerGunboatCSN" && !ship->Destroyed) return Wreck(*ship);
    }
    FAIL() << "no steamer gunboat left";
  };
  const Vec3 berth = Shipyard::Of(Side::kFinnish).DocksInSector[0]->Get<DockControl>()->ShipSpawnPos->Position();
  // The lake's battle sinks ships of its own, and the reserve replaces the first kind that is short, so a
  // replacement is told by a Finnish ship enlisted, of whatever kind.
  const auto enlisted = [&] { return navy.ShipsLeft(Side::kFinnish) + navy.ShipsLostTotal(Side::kFinnish); };
  // The condition reads this variable anew each time, so each later phase sets it again before it
  // waits.
  int before = enlisted();
  const auto replaced = [&] { return enlisted() > before; };

  lose_a_steamer();
  EXPECT_EQ(navy.SteamerGunboatsCSN, steamers - 1);
  ASSERT_TRUE(WaitUntil(61, replaced));
  EXPECT_EQ(navy.SteamerGunboatsCSN, steamers);
  const auto at_berth = [&](const Ref<IroncladControl>& ship) { return Distance(ship->Position(), berth) < 1; };
  // Checked at once, before the new ship has left the berth.
  EXPECT_EQ(std::ranges::count_if(FindAll<IroncladControl>(), at_berth), 1);

  // In another sector the reserve must stay away for the whole 61 s.
  WarManager::Instance->ActiveSector = sectors::kSandbox;
  lose_a_steamer();
  before = enlisted();
  EXPECT_FALSE(WaitUntil(61, replaced));
  WarManager::Instance->ActiveSector = sectors::kTolvajarvi;
  // The player's ship lies 12 m from the berth and so keeps it blocked.
  IroncladManager::Instance->PlayersIronclad = &Ship(kGunboatCSN, berth.x + 12, berth.z).Self();
  before = enlisted();
  EXPECT_FALSE(WaitUntil(61, replaced));
  IroncladManager::Instance->PlayersIronclad->Move({0, 0, 30});
  // The battle goes on meanwhile: a ship of a class that the reserve fills first may be lost, and take one round.
  EXPECT_TRUE(WaitUntil(121, replaced));
}

TEST_F(NavalTest, TheNamesOfShipsSideBySideStandClearOfEachOther) {
  BeginAtLake();
  // Seen from the shore the two ships are close together, one 12 m behind the other, and the equal
  // names set below are equally wide. The third lies far to the side for comparison.
  IroncladControl& near = Ship(kSteamerCSN, -6, 220);
  IroncladControl& far = Ship(kSteamerCSN, 6, 232);
  IroncladControl& alone = Ship(kSteamerCSN, 150, 220);
  near.ShipName = far.ShipName = alone.ShipName = "Vellamo";
  for (IroncladControl* ship : {&near, &far, &alone}) ship->UpdateDisplayText();
  Wait(2.5f);
  const Vec3 eye = CameraManager::Instance->CameraMain->Position();
  const auto pitch = [&](const IroncladControl& ship) {
    // The angle above the horizon at which the camera sees a name, as the height of the unit
    // vector towards it is the sine of that angle.
    return std::asin(Normalised(ship.DisplayText->Position() - eye).y);
  };
  const float line = near.DisplayText->LineHeight * 0.35f;
  EXPECT_GT(pitch(far) - pitch(near), line);
  // The nearer name keeps the height of one that stands alone, so it is the farther one that makes
  // room.
  EXPECT_NEAR(alone.DisplayText->Self().LocalPosition().y, near.DisplayText->Self().LocalPosition().y, 0.01f);
}

}  // namespace
}  // namespace motti
