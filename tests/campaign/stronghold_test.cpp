#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "content/campaign/strongholds.h"
#include "content/infantry/soldiers.h"
#include "infantry/soldier_motor.h"
#include "shell/game_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

class StrongholdTest : public BattleTest {
 protected:
  static StrongpointControl& Found(Side holder, float z) {
    Object& base = Place(holder == Side::kFinnish ? templates::kStrongholdFinland : templates::kStrongholdSoviet, 0, z);
    StrongpointControl& stronghold = *base.Get<StrongpointControl>();
    stronghold.SectorNr = sectors::kSandbox;
    StrongholdManager::Instance->Strongholds(holder, sectors::kSandbox).Add(base);
    return stronghold;
  }
};

TEST_F(StrongholdTest, GoesToTheSideWithMoreMenInsideAndTiesToTheFinns) {
  struct Case {
    Side Holder;
    int Finns, Soviets;
    Side Winner;
  };
  using enum Side;
  for (const Case& c : {Case{kSoviet, 0, 0, kSoviet}, Case{kSoviet, 1, 0, kFinnish}, Case{kSoviet, 2, 2, kFinnish},
                        Case{kFinnish, 2, 3, kSoviet}}) {
    Begin();
    const StrongpointControl& stronghold = Found(c.Holder, 300);
    for (int i = 0; i < c.Finns; ++i) Place(templates::kFinnishSoldier, -10 - i, 300);
    for (int i = 0; i < c.Soviets; ++i) Place(templates::kSovietSoldier, 10 + i, 300);
    Wait(0.2f);
    EXPECT_EQ(stronghold.Faction, c.Winner) << c.Finns << " against " << c.Soviets;
    EXPECT_EQ(StrongholdManager::Instance->Strongholds(c.Winner, sectors::kSandbox).Count(), 1);
    EXPECT_TRUE(StrongholdManager::Instance->Strongholds(EnemyOf(c.Winner), sectors::kSandbox).IsEmpty());
  }
}

TEST_F(StrongholdTest, LosingItUnderThePlayersFeetEndsTheEnemysAttack) {
  Begin();
  StrongpointControl& stronghold = Found(Side::kFinnish, 10);
  StrategyManager& enemy = *StrategyManager::Of(Side::kSoviet);
  enemy.ObjectivePrimary = stronghold.Self();
  Wait(0.2f);
  Place(templates::kSovietSoldier, 10, 20);
  Place(templates::kSovietSoldier, 12, 20);
  Wait(0.2f);
  EXPECT_EQ(stronghold.Faction, Side::kSoviet);
  EXPECT_FALSE(enemy.ObjectivePrimary);
}

TEST_F(StrongholdTest, TheStartGarrisonsShareTheSidesTroopOffset) {
  Begin(Side::kFinnish, [](GameManager& game) { game.SandboxTroopDifferenceFIN = 70; });
  StrongpointControl* bases[] = {&Found(Side::kFinnish, 100), &Found(Side::kFinnish, 200), &Found(Side::kFinnish, 300)};
  Wait(0.2f);
  const auto men = [&](int base) { return bases[base]->ConfederateSoldiersNear.Count(); };
  EXPECT_EQ((std::array{men(0), men(1), men(2)}), (std::array{24, 24, 18}));
}

TEST_F(StrongholdTest, AnArmyWithNothingLeftToTakePlansNothing) {
  Begin();
  StrategyManager& army = *StrategyManager::Of(Side::kFinnish);
  army.ArmyAttackPlan();
  EXPECT_FALSE(army.ObjectivePlanned || army.IsPending<&StrategyManager::SetNewObjective>());
}

}  // namespace
}  // namespace motti
