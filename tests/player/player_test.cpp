/*
 * Plays short battles through the buttons, sticks and managers of the game and checks what becomes
 * of the player: how he moves, ranks, changes sides, is wounded, wakes in hospital and uses his
 * weapons. Each test starts its battle with Begin and lets game time pass with Wait. Many of the
 * waits end just before or just after something is due, so a changed delay in the game can fail a
 * test here. The managers are reached through their Instance pointers, and what one step leaves in
 * them carries over to the next step of the same test.
 */
#include "artillery/artillery_manager.h"
#include "common/sectors.h"
#include "content/infantry/soldiers.h"
#include "content/player/grenades.h"
#include "content/player/places.h"
#include "economy/build_manager.h"
#include "infantry/human_stats.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/speaker.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/horse_manager.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/skill_manager.h"
#include "player/weapons/hand_grenade.h"
#include "player/weapons/l39_lahti_control.h"
#include "player/weapons/revolver_tool_control.h"
#include "player/weapons/welding_tool_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/sound_manager.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

class PlayerTest : public BattleTest {
 protected:
  static PlayerStats& Stats() { return *PlayerStats::Instance; }
  static SkillManager& Career() { return *SkillManager::Instance; }
  static GameMainUI& Hud() { return *GameMainUI::Instance; }

  // A failed ASSERT returns from this helper only, so the test that called it runs on.
  void FallAndWake() {
    Hud().RespawnPlayer();
    Wait(5.1f);
    ASSERT_FALSE(Stats().PlayerIsDead);
  }

  static void Teleport(float x, float z) { Player().SetPosition({x, kGround, z}); }
};

TEST_F(PlayerTest, TheJoystickModeDecidesWhichStickTurnsHim) {
  struct Case {
    JoystickMode Mode;
    float Left, Right;  // sideways
    float Turn;         // in a third of a second
    bool Strafes;
  };
  using enum JoystickMode;
  Begin();
  // The turn is not in proportion to the stick: at 0.3 it is 15 degrees, where a straight share of
  // 66.7 would be 20. In kLegacy the left stick turns him while the right is at rest; with the
  // right at 0.3 he turns 10 and the left makes him strafe.
  for (const Case& row : {Case{kNormal, 1, 0, 0, true},
                          {kNormal, 0, 1, 66.7f, false},
                          {kNormal, 0, 0.3f, 15, false},
                          {kLegacy, 1, 0, 33.3f, false},
                          {kLegacy, 1, 0.3f, 10, true}}) {
    Wait(2);
    Player().SetRotation(kUnturned);
    GameManager::Instance->JoystickMode = row.Mode;
    Use<Input>().HoldStick(Hand::kLeft, {row.Left, 0});
    Use<Input>().HoldStick(Hand::kRight, {row.Right, 0});
    Wait(10 * kFrameTime);
    EXPECT_NEAR(Player().Heading(), row.Turn, 0.5f);
    EXPECT_EQ(PlayerMotor::Instance->Speed > 1, row.Strafes);
    // Let go here, so that the two seconds at the top of the next row bring him to rest before his
    // speed is judged again.
    for (const Hand hand : {Hand::kLeft, Hand::kRight}) Use<Input>().HoldStick(hand, {0, 0});
  }
}

TEST_F(PlayerTest, HisFootstepsEndWhenHeFalls) {
  Begin();
  Use<Input>().HoldStick(Hand::kLeft, {0, 1});
  Wait(1);
  ASSERT_TRUE(SoundManager::Instance->FootStepsSource->IsPlaying());
  Hud().RespawnPlayer();
  Wait(0.5f);
  EXPECT_FALSE(SoundManager::Instance->FootStepsSource->IsPlaying());
}

TEST_F(PlayerTest, RanksFollowExperienceButNeverFall) {
  struct Case {
    int From;
    float Xp;
    int Rank, Squad;
  };
  Begin();
  Wait(0.1f);
  // The rows stand on both sides of a threshold, as 49.9 and 50 do for the first rank, or give a
  // rank more than its experience would earn: 60 leaves rank 5 alone.
  for (const Case& row : {Case{0, 49.9f, 0, 0},
                          {0, 50, 1, 6},
                          {1, 150, 2, 12},
                          {5, 60, 5, 24},
                          {6, 5000, 6, 24},
                          {6, 9600, 7, 24},
                          {12, 50, 12, 24}}) {
    Career().Rank = row.From;
    Career().UpdateRank();
    Career().Xp = row.Xp;
    Career().RankIncreaseCheck();
    EXPECT_EQ(Career().Rank, row.Rank) << row.Xp;
    EXPECT_EQ(SoldierManager::Instance->MaxSoldierCommanded, row.Squad) << row.Xp;
  }
  EXPECT_EQ(Career().RankName, "General");
  // The highest rank that a row was raised to by the check, not the 12 that the last row set
  // directly.
  EXPECT_EQ(GameManager::Instance->TopRank, 7);
}

TEST_F(PlayerTest, TreasonLastsThirtySeconds) {
  Begin();
  Career().Patriotism = -2.1f;
  Wait(10.2f);
  EXPECT_EQ(PlayerSide(), Side::kSoviet);
  Wait(30);
  EXPECT_EQ(PlayerSide(), Side::kFinnish);
}

TEST_F(PlayerTest, WakesAtTheHospitalThatHisSectorAssigns) {
  Begin();
  // He falls at x = 100 every time, so the expected beds can be worked out from there.
  const auto bed_in = [&](int sector) {
    Teleport(100, 0);
    WarManager::Instance->ActiveSector = sector;
    FallAndWake();
    return Player().Position().x;
  };
  Wait(0.1f);
  for (const int sector : {sectors::kSumma, sectors::kPerkjarvi}) {
    // The four share one z within a sector, so x alone decides which is nearest. From 100 they lie
    // 300, 50, 200 and 10 away along x: Summa gives him the one at 150, as the fourth does not
    // count, and Perkjarvi the first, far as it is.
    for (const float x : {-200, 150, 300, 110}) AddFieldHospital(Side::kFinnish, sector, {x, kGround, 20.0f * sector});
  }
  EXPECT_NEAR(bed_in(sectors::kSumma), 150, 1);  // the nearest of the first three
  EXPECT_NEAR(bed_in(sectors::kPerkjarvi), -200, 1);
  EXPECT_NEAR(bed_in(sectors::kGalitsina), 100, 1);  // which has none
  EXPECT_NEAR(bed_in(sectors::kSandbox), 0, 81);     // where he holds no stronghold
  EXPECT_GE(Player().Position().y, kGround - 0.1f);
  // One for each call of bed_in.
  EXPECT_EQ(GameManager::Instance->TotalDeaths, 4);
}

// However he came to be in the saddle at the end, the horse that is taken away must not take him along.
TEST_F(PlayerTest, HeIsCarriedToHospitalOutOfTheSaddle) {
  Begin();
  Wait(0.1f);
  HorseManager& stable = *HorseManager::Instance;
  stable.SpawnPlayerHorse();
  Hud().RespawnPlayer();
  Wait(1);
  stable.Activehorse = stable.CavalryHorse;
  Hud().MountHorse();
  ASSERT_TRUE(PlayerMotor::Instance->Mounted);
  // With the second before he mounted this makes 5.5 seconds since the fall, past the 5.1 that
  // FallAndWake allows for waking.
  Wait(4.5f);
  // Had he been destroyed along with the horse, the next line would have no player to read from.
  ASSERT_TRUE(PlayerMotor::Instance);
  EXPECT_FALSE(PlayerMotor::Instance->Mounted);
  EXPECT_FALSE(Player().Parent());
}

TEST_F(PlayerTest, ASecondFallStartsTheCureAfresh) {
  Begin(Side::kFinnish, [](GameManager& game) {
    game.Mode = Difficulty::kNormal;
    game.ArmyBranchType = ArmyBranch::kArtillery;
  });
  Wait(0.1f);
  FallAndWake();
  Wait(10);
  FallAndWake();
  // This is about 40 seconds after the first waking but only 25 after the second. The cure gives
  // its ten points between 25 and 31 seconds, so one still running from the first fall would
  // already have shown.
  Wait(25);
  EXPECT_EQ(Stats().Health, 60);
  Wait(6);
  EXPECT_EQ(Stats().Health, 70);
}

TEST_F(PlayerTest, EachTimeHeStraysHeHasTenSeconds) {
  Begin();
  AddBattleArea({0, 0}, {100, 100});
  // He is outside at x = 60 for 6 and then 9 seconds, 15 in all, yet lives, because the second at
  // x = 0 starts the count again. The last stay passes ten seconds during the wait below.
  for (const auto& [x, seconds] : {std::pair{0, 1}, {60, 6}, {0, 1}, {60, 9}}) {
    Teleport(x, 0);
    Wait(seconds);
  }
  EXPECT_GE(Stats().Health, 100);
  EXPECT_TRUE(WaitUntil(4.5f, [] { return Stats().PlayerIsDead; }));
}

TEST_F(PlayerTest, DismountingOnFootDoesNothing) {
  Begin();
  Wait(0.1f);
  // No horse has been spawned or made active here, unlike in the hospital test above.
  Hud().MountHorse();
  Hud().DisountHorse();
  EXPECT_FALSE(PlayerMotor::Instance->Mounted);
  // A kinematic body does not answer to forces or gravity, so his must not be left so.
  EXPECT_FALSE(PlayerMotor::Instance->PlayerRigidbody->IsKinematic());
}

TEST_F(PlayerTest, ASaberCutGrowsWithItsSwing) {
  Begin();
  Wait(0.1f);
  Hud().SaberButtonClick();
  const Object& man = Place(templates::kFinnishSoldier, 0, 1.2f);
  Hud().SaberButtonDownClick();
  // Released at once, for the smallest swing. The second cut is held for 1.1 seconds and must take
  // all that this one leaves.
  Hud().SaberButtonUpClick();
  Wait(0.1f);
  EXPECT_NEAR(man.Get<HumanStats>()->Health, 65, 0.1f);
  Hud().SaberButtonDownClick();
  Wait(1.1f);
  Player().SetPosition(man.Position() - kForward * 1.2f);
  Hud().SaberButtonUpClick();
  Wait(0.1f);
  EXPECT_EQ(Stats().FriendlyKills, 1);
}

TEST_F(PlayerTest, TheRevolverMustBeCockedAndLoaded) {
  Begin(Side::kSoviet);
  Wait(0.1f);
  RevolverToolControl& revolver = *RevolverToolControl::Instance;
  for (int left = 5; left >= 0; --left) {
    // Two calls spend one round, as the revolver must be cocked before it fires; six passes empty
    // it, from 5 left down to 0.
    revolver.FireRevolver();
    revolver.FireRevolver();
    EXPECT_EQ(revolver.ShotsLoaded, left);
    Wait(1.1f);
  }
  Hud().RevolverReloadButtonClick();
  Wait(11.8f);
  EXPECT_FALSE(revolver.ReadyToFire);
  Wait(0.3f);
  EXPECT_EQ(revolver.ShotsLoaded, 6);
}

TEST_F(PlayerTest, AGrenadeHurtsByDistanceAndGoesOffOnce) {
  Begin();
  Wait(0.5f);
  Stats().Health = 150;
  Object& grenade = Spawn(&templates::kHandGrenadeKetchum, {4, kGround + 0.3f, 0});
  Wait(1);
  EXPECT_EQ(Stats().Health, 150 - 83);
  // The first blast left him 67, so a second of the same strength would kill him rather than pass
  // unseen.
  grenade.Get<HandGrenade>()->ExplodeShell();
  Wait(1);
  EXPECT_EQ(Stats().Health, 150 - 83);
}

TEST_F(PlayerTest, TheTorchMendsOnlyWhileInHandAndNoWreck) {
  Begin();
  TankControl& tank = *Place(*BuildManager::Instance->PanzerIVT1, 0, 2.8f, 90).Get<TankControl>();
  tank.Passive = true;
  Wait(0.5f);
  PlayerMotor::Instance->Head->SetLocalAngles({15, 0, 0});
  tank.HP = 70;
  WeldingToolUI::Instance->WeldToolOn();
  Wait(1.1f);
  EXPECT_EQ(tank.HP, 75);
  // If the torch went on mending after it was put away, the tank would gain another five here and
  // the last check would find more than 75.
  Hud().ResetTools();
  Wait(1.1f);
  tank.Destroyed = true;
  WeldingToolUI::Instance->WeldToolOn();
  Wait(1.1f);
  EXPECT_EQ(tank.HP, 75);
}

TEST_F(PlayerTest, AChargingSoldiersBayonetWoundsHim) {
  Begin();
  Wait(0.5f);
  const int before = Stats().Health;
  Place(templates::kSovietSoldier, 0, 1, 180).Get<SoldierMotor>()->BayonetDmgCol->Show();
  Wait(0.1f);
  EXPECT_EQ(Stats().Health, before - 40);
}

TEST_F(PlayerTest, AFlareMarksWhereItLands) {
  Begin();
  Wait(0.5f);
  RevolverToolControl::Instance->FireFlare();
  ASSERT_TRUE(WaitUntil(3, [] { return ArtilleryManager::Instance->PlayerMarkPosActive; }));
  EXPECT_NEAR(ArtilleryManager::Instance->PlayerMarkPos.z, 32, 15);
}

TEST_F(PlayerTest, HisMineSparesHimAndCripplesATank) {
  Begin();
  Wait(0.5f);
  Hud().PlaceLandMine();
  const int before = Stats().Health;
  Teleport(0, 1.5f);
  Wait(0.5f);
  EXPECT_EQ(Stats().Health, before);
  // He has just stood at z = 1.5 unharmed, where the tank is put next; he is moved well away
  // before it comes.
  Teleport(30, 0);
  const TankControl& tank = *Place(*BuildManager::Instance->T34, 0, 1.5f).Get<TankControl>();
  Wait(0.5f);
  EXPECT_LT(tank.HP, 40);
}

TEST_F(PlayerTest, TheArtilleryRangeCountsHisShells) {
  Begin();
  const Vec3 target = Place(templates::kArtilleryRange, 0, 0).FindChild("Target")->Position();
  Wait(0.5f);
  // Twenty metres short of the target along z and two above its position.
  Object& rifle = Spawn(&templates::kPzB39, target + Vec3(0, 2, -20));
  rifle.Get<L39LahtiControl>()->Fire();
  Wait(0.6f);
  EXPECT_EQ(Hud().ArtilleryTargetsHit->GetText(), "Targets Hit: 1/ 4");
}

TEST_F(PlayerTest, ChangingWeaponsLeavesNoScopeAndNoSecondModel) {
  Begin();
  Wait(0.1f);
  Hud().SniperButtonClick();
  // The button is pressed and not released, so the weapon is changed in the middle of aiming.
  Hud().FireMusketButtonDownClick();
  Wait(0.5f);
  Hud().Repeater2ButtonClick();
  EXPECT_FALSE(Hud().ScopeTexMalcolm->IsShown());
  EXPECT_EQ(PlayerMotor::Instance->HeadCamera->FieldOfView, 60);
  Hud().HandGrenadeButtonDown();
  Hud().HandGrenadeButtonUp();
  EXPECT_FALSE(PlayerTools::Instance->Musket->IsShown());
}

}  // namespace
}  // namespace motti
