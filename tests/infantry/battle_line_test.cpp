// How infantry does in numbers.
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

TEST_F(BattleLineTest, NobodyIsShotByHisOwnSide) {
  Begin();
  Player().SetPosition({-400, kGround, 0});
  for (int i = 0; i < 30; ++i) {
    Place(templates::kFinnishSoldier, i % 5 * 2, 50 + i / 5 * 3, 180);
    Place(templates::kDoctorSoviet, i * 2 - 30, 0);
  }
  Wait(60);
  const WarManager& war = *WarManager::Instance;
  EXPECT_EQ(war.ConfederateForceCount, 30);
  EXPECT_LT(war.UnionForceCount, 10);
}

TEST_F(BattleLineTest, NineInTenGetThroughFourHundredMetresOfForest) {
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
  const auto arrived = [&] {
    return std::ranges::count_if(men.Items(), [&](Ref<SoldierMotor> man) { return man && man->Position().z < -170; });
  };
  EXPECT_TRUE(WaitUntil(400, [&] { return arrived() >= 36; })) << arrived();
}

}  // namespace
}  // namespace motti
