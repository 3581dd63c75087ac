// How infantry does in numbers.
#include "infantry/human_stats.h"
#include "infantry/infantry_test.h"
#include "platform/physics/physics.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

using BattleLineTest = InfantryTest;

TEST_F(BattleLineTest, TwoLinesOfThirtyFightToADecision) {
  Begin();
  Player().SetPosition({-400, kGround, 0});
  for (int i = 0; i < 30; ++i) {
    Place(templates::kFinnishSoldier, i * 2, 50, 180);
    Place(templates::kSovietSoldier, i * 2, -50);
  }
  Wait(1);
  const WarManager& war = *WarManager::Instance;
  EXPECT_TRUE(WaitUntil(300, [&] { return std::min(war.ConfederateForceCount, war.UnionForceCount) <= 3; }));
}

// Shots pass the shooter's own side, or the ranks behind would mow down the ranks in front. The men have no
// bayonets here, since those spare nobody.
TEST_F(BattleLineTest, NobodyIsShotByHisOwnSide) {
  Begin();
  Player().SetPosition({-400, kGround, 0});
  for (int i = 0; i < 30; ++i) {
    const int file = i % 5;
    const int rank = i / 5;
    Place(templates::kFinnishSoldier, file * 2, 50 + rank * 3, 180).Get<SoldierMotor>()->BayonetDmgCol = nullptr;
    Place(templates::kDoctorSoviet, i * 2 - 30, 0);
  }
  Wait(60);
  const WarManager& war = *WarManager::Instance;
  EXPECT_EQ(war.ConfederateForceCount, 30);
  EXPECT_LT(war.UnionForceCount, 10);
}

// Blades do not ask whose side a man is on.
TEST_F(BattleLineTest, ABayonetWoundsAComradeToo) {
  Begin();
  SoldierMotor& comrade = PostDummy(0, 11);
  comrade.Self().Get<HumanStats>()->Health = 150;
  Place(templates::kSovietSoldier, 0, 10).Get<SoldierMotor>()->BayonetDmgCol->Show();
  Wait(0.1f);
  EXPECT_EQ(comrade.Self().Get<HumanStats>()->Health, 50);
}

class MarchTest : public InfantryTest, public testing::WithParamInterface<int> {};

// On several fields, since one may be kind to marchers by chance.
TEST_P(MarchTest, NineInTenGetThroughFourHundredMetresOfForest) {
  seed_ = GetParam();
  Begin();
  GameManager& game = *GameManager::Instance;
  game.SandboxTerrainTrees = 3;
  game.SandboxTerrainHills = 2;
  game.SandboxTerrainWater = 0;
  for (const Side side : kBothSides) {
    game.SandboxSoldiers(side) = game.SandboxTroopDifference(side) = game.SandboxArtillery(side) = 0;
    game.SandboxTanks(side) = game.SandboxVehicles(side) = game.SandboxAirplanes(side) = 0;
  }
  LoadScene("SandboxMain");
  Wait(1);
  Player().SetPosition(OnGround({100, 0, 0}));

  List<Ref<SoldierMotor>> men;
  for (int i = 0; i < 40; ++i) {
    SoldierMotor& man = *Spawn(&templates::kFinnishSoldier, OnGround({i * 4 - 80, 0, 200})).Get<SoldierMotor>();
    man.Brain()->Defender = true;  // so that the high command does not send him elsewhere
    man.Brain()->Waypoint = man.Position() - kForward * 400.0f;
    man.Opmode3();
    men.Add(man);
  }
  // Once there, a man strolls about, and may stroll back out.
  std::vector<bool> there(men.Count());
  const auto arrived = [&] {
    for (int i = 0; i < men.Count(); ++i) there[i] = there[i] || (men[i] && men[i]->Position().z < -170);
    return std::ranges::count(there, true);
  };
  WaitUntil(400, [&] { return arrived() == men.Count(); });
  EXPECT_GE(arrived(), 36);
}

INSTANTIATE_TEST_SUITE_P(Fields, MarchTest, testing::Range(16, 21));

}  // namespace
}  // namespace motti
