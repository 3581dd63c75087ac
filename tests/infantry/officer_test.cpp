/*
 * Plays small scenes with officers, artillerists, flag bearers and commanders, and checks what
 * becomes of their victims, guns, followers and artillery marks. Each test begins a battle, posts
 * men who stay where they are put, and then lets game time run, for a fixed wait or until a
 * condition holds. Groups that must not meddle with each other share one battle but stand far
 * apart along x.
 */
#include "artillery/artillery_manager.h"
#include "artillery/crewed_weapon.h"
#include "campaign/stronghold_manager.h"
#include "common/sectors.h"
#include "content/artillery/guns.h"
#include "infantry/human_stats.h"
#include "infantry/infantry_test.h"
#include "infantry/officers/officer_command_ai.h"
#include "platform/physics/collider.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

using OfficerTest = InfantryTest;

TEST_F(OfficerTest, EachFightsWithHisOwnWeapon) {
  Begin();
  Post(templates::kOfficerFinnish, 100, 0);
  const SoldierMotor& shot = PostDummy(100, 25);
  Post(templates::kArtilleristFinnish, 300, 0);
  const SoldierMotor& rammed = PostDummy(300, 1.8f);
  // This man is 8 m behind the artillerist, the other 1.8 m before him, so only the near one may
  // suffer.
  const SoldierMotor& spared = PostDummy(300, -8);
  EXPECT_TRUE(WaitUntil(40, [&] { return shot.Dead; }));
  EXPECT_TRUE(WaitUntil(40, [&] { return rammed.Self().Get<HumanStats>()->Health < 100; }));
  EXPECT_FALSE(spared.Dead);
}

// A shot kills without touching hit points; a blade takes them all.
TEST_F(OfficerTest, AnOfficerCutsDownAManAtArmsLengthWithHisSaber) {
  Begin();
  Post(templates::kOfficerFinnish, 100, 0);
  const SoldierMotor& cut = PostDummy(100, 1.4f);
  ASSERT_TRUE(WaitUntil(20, [&] { return cut.Dead; }));
  EXPECT_LE(cut.Self().Get<HumanStats>()->Health, 0);
}

TEST_F(OfficerTest, TwoCrewMenTakeAnAbandonedGunAndAThirdWaitsForAPost) {
  Begin();
  const CrewedWeapon& gun = *Place(templates::kM1909_122mmHowitzerRUS, 100, 0).Get<CrewedWeapon>();
  // The gun has two posts, so one of the three is left over as the reserve.
  const auto crew = PostRow(templates::kArtilleristFinnish, 3, 98, -8);
  Wait(20);
  EXPECT_EQ(gun.Faction, Side::kFinnish);
  ASSERT_TRUE(gun.CrewGunner && gun.CrewArtillerist);
  EXPECT_LT(Distance(gun.CrewGunner->Position(), gun.CrewPosGunner->Position()), 2.5f);
  gun.CrewGunner->Get<SoldierMotor>()->SoldierDeath();
  // Nothing runs between the death and this check, so the death itself must clear the post; the
  // third man then has 10 s to fill it.
  EXPECT_FALSE(gun.CrewGunner);
  EXPECT_TRUE(WaitUntil(10, [&] { return gun.CrewGunner != nullptr; }));
}

TEST_F(OfficerTest, AFlagBearersFavoursEndWhenHeIsRemoved) {
  Begin();
  const auto earshot = [] { return PlayerMotor::Instance->CommandDetectCol->GetShape().Radius; };
  // Read before any bearer is posted, so that both later checks compare with the unaided radius.
  const float usual = earshot();
  const SoldierMotor& man = Post(templates::kFinnishSoldier, 5, 0);
  const SoldierMotor& first = Post(templates::kFlagbearerFinnish, 0, 5);
  Wait(0.5f);
  Post(templates::kFlagbearerFinnish, 0, -5);
  Wait(0.5f);
  // Two bearers stand near by now, but their favours do not multiply: the factor is 1.5, not 1.5 *
  // 1.5 = 2.25.
  EXPECT_FLOAT_EQ(earshot(), usual * 1.5f);
  EXPECT_FLOAT_EQ(man.SpeedMultiplier, 1.1f);
  first.Self().Destroy();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(earshot(), usual);
  EXPECT_EQ(man.SpeedMultiplier, 1);
  EXPECT_FALSE(GameMainUI::Instance->FlagBearerUI->IsShown());
}

TEST_F(OfficerTest, ACommanderLeadsFiveMenButNotFourAndNoneOnceHeIsDead) {
  Begin();
  Wait(0.5f);
  WarManager::Instance->ActiveSector = sectors::kSumma;
  StrongholdManager::Instance->Strongholds(Side::kSoviet, sectors::kSumma).Add(NewObject("Goal", {0, kGround, 200}));
  SoldierMotor& fallen = Post(templates::kCommanderFinnish, -60, 0);
  const auto orphans = PostRow(templates::kFinnishSoldier, 5, -58, 0);
  Post(templates::kCommanderFinnish, 60, 0);
  const auto men = PostRow(templates::kFinnishSoldier, 4, 62, 0);
  Wait(6);
  fallen.SoldierDeath();
  Wait(12);
  EXPECT_FALSE(men[0]->CommandObjective);
  EXPECT_FALSE(orphans[0]->CommandObjective);
  // The fifth man makes up the number. The squad must then pass z = 100, half way to the goal at z
  // = 200.
  Post(templates::kFinnishSoldier, 58, 0);
  EXPECT_TRUE(WaitUntil(60, [&] { return men[0]->Position().z > 100; }));
}

TEST_F(OfficerTest, ACommanderMarksTheMiddleOfAllHisEnemiesButTheLast) {
  Begin();
  const SoldierMotor& commander = Post(templates::kCommanderFinnish, 0, 10);
  commander.Brain()->Retire();
  for (const float x : {0, 10, 20, 30, 400}) commander.Brain()->Targets->Add(NewObject("Enemy", {x, 0, 50}));
  (*commander.Brain()->Targets)[0]->Destroy();
  Wait(6);
  EXPECT_TRUE(ArtilleryManager::Instance->MarkPosActiveFIN);
  // The destroyed enemy at x = 0 and the last one at 400 are left out: (10 + 20 + 30) / 3 = 20.
  // With the last counted it would be 115.
  EXPECT_EQ(ArtilleryManager::Instance->MarkPosFIN, Vec3(20, 0, 50));
  EXPECT_TRUE(commander.Self().Get<OfficerCommandAI>()->SignalFlare);
}

}  // namespace
}  // namespace motti
