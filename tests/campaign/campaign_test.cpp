/*
 * Drives the campaign's managers by hand and checks verdicts, mission progress, orders, attack
 * plans, the daily report and the radio dial. A test sets up strongholds, tallies or plans, then
 * calls a manager directly or waits for its timers to act, and reads the result from the screens
 * and the other managers. Managers are reached through Instance, which is looked up anew after a
 * mission has been loaded.
 */
#include "campaign/mission_manager.h"
#include "campaign/orders_manager.h"
#include "campaign/orders_ui.h"
#include "campaign/radio_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "campaign/win_manager.h"
#include "campaign/win_ui.h"
#include "content/campaign/strongholds.h"
#include "economy/res_manager.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/time_manager.h"
#include "shell/war_manager.h"
#include "support/battle_test.h"

namespace motti {
namespace {

using enum Side;

class CampaignTest : public BattleTest {
 protected:
  // Building a base is not enough: it also has to be entered in its holder's list for the sandbox
  // sector, which is done last.
  static Object& Found(Side holder, float x, float z) {
    Object& base = NewObject("Base", {x, kGround, z});
    World::Current().Build([&] { MakeStronghold(base, holder).SectorNr = sectors::kSandbox; });
    StrongholdManager::Instance->Strongholds(holder, sectors::kSandbox).Add(base);
    return base;
  }
  // Clearing SectorWon lets a sector be decided again.
  static void JudgeTheField() { FindAll<WinManager>().at(0)->SectorWon = false; }
};

TEST_F(CampaignTest, TheJudgeWeighsStrongholdsAndDead) {
  enum Verdict { kOpen, kWon, kLost };
  struct Case {
    Side Player;
    int Finnish, Soviet, FinnishDead, SovietDead;
    Verdict Expected;
  };
  // With five strongholds to one, 49 enemy dead leave the field open and 51 decide it. The same
  // figures are a loss when the player is on the other side.
  for (const Case& c :
       {Case{kFinnish, 3, 3, 0, 900, kOpen}, Case{kFinnish, 5, 1, 0, 49, kOpen}, Case{kFinnish, 5, 1, 0, 51, kWon},
        Case{kSoviet, 5, 1, 0, 51, kLost}, Case{kSoviet, 0, 1, 0, 400, kWon}, Case{kFinnish, 0, 1, 0, 10, kOpen},
        Case{kFinnish, 0, 0, 0, 0, kWon}}) {
    Begin(c.Player);
    // The Finnish bases come first in the row. With 5 and 1 they stand at x = -250 to 110 and the
    // Soviet one at 200.
    for (int i = 0; i < c.Finnish + c.Soviet; ++i) Found(i < c.Finnish ? kFinnish : kSoviet, i * 90 - 250, 300);
    // Finnish dead are kept under ConfederateSectorDeaths and Soviet dead under UnionSectorDeaths.
    WarManager::Add(WarManager::Instance->ConfederateSectorDeaths, sectors::kSandbox, c.FinnishDead);
    WarManager::Add(WarManager::Instance->UnionSectorDeaths, sectors::kSandbox, c.SovietDead);
    for (const Side side : kBothSides) GameManager::Instance->SandboxTroopDifference(side) = -1000;
    JudgeTheField();
    Wait(2.5f);

    const WinUI::Screens& screens = WinUI::Instance->ScreensOf(c.Player);
    const Verdict verdict = screens.VictoryScreen->IsShown() ? kWon : screens.LossScreen->IsShown() ? kLost : kOpen;
    EXPECT_EQ(verdict, c.Expected) << c.Finnish << " against " << c.Soviet << ", " << c.SovietDead << " dead";
    // A medal is given for a loss as well as for a win, but the sector is saved as won only after
    // a victory.
    EXPECT_EQ(SkillManager::Instance->Medals.Count(), verdict == kOpen ? 0 : 1);
    EXPECT_EQ(Use<Store>().Has("CSectorWon6") || Use<Store>().Has("USectorWon6"), verdict == kWon);
  }
}

TEST_F(CampaignTest, TheNextSectorButtonStepsOnceAndNeverPastTheLastMission) {
  for (const int from_the_end : {3, 1}) {
    Begin(kFinnish, [](GameManager& game) { game.GameMode = GameMode::kCampaign; });
    GameManager& game = *GameManager::Instance;
    const int missions = MissionManager::Instance->Missions.Count();
    game.MissionCurrent = missions - from_the_end;
    for (int press = 0; press < 3; ++press) WinUI::Instance->NewSectorButtonCLick();
    // With 10 missions, a start at 7 must end at 8 after three presses, as 10 - max(2, 1) = 8. A
    // start at 9, the last, must stay at 9.
    EXPECT_EQ(game.MissionCurrent, missions - std::max(from_the_end - 1, 1));
    EXPECT_TRUE(LoadManager::Instance->LoadingGame);
  }
}

TEST_F(CampaignTest, EitherSideCarriesItsCareerThroughEveryMissionAndALossRetriesOne) {
  for (const Side side : kBothSides) {
    Begin(side, [](GameManager& game) { game.GameMode = GameMode::kCampaign; });
    const int missions = MissionManager::Instance->Missions.Count();
    for (int mission = 1; mission < missions; ++mission) {
      JudgeTheField();
      FindAll<WinManager>().at(0)->Victory(side);
      // Taken before the button loads the next mission, to show that the load carries the
      // experience over unchanged.
      const float xp = SkillManager::Instance->Xp;
      WinUI::Instance->NewSectorButtonCLick();
      Wait(2.2f);
      ASSERT_EQ(GameManager::Instance->MissionCurrent, mission);
      EXPECT_EQ(SkillManager::Instance->Xp, xp);
      // Each victory has to bring about 100: after the third, more than 297.
      EXPECT_GT(xp, 99 * mission);
    }
    FindAll<WinManager>().at(0)->Loss(side);
    WinUI::Instance->RetryButtonCLick();
    Wait(0.2f);
    EXPECT_EQ(GameManager::Instance->MissionCurrent, missions - 1);
    EXPECT_TRUE(GameMainUI::Instance->GameUI->IsShown());
  }
}

TEST_F(CampaignTest, ADefendOrderPaysByWhetherThePlayerWasThere) {
  for (const bool there : {true, false}) {
    Begin();
    Found(kFinnish, 0, there ? 10 : 300);
    Wait(0.2f);
    // The flag is set to the opposite of the truth, so the pay comes out right only if the new
    // order works it out afresh.
    OrdersManager::Instance->AtDefendStronghold = !there;  // left over from an earlier order
    StrategyManager::Of(kSoviet)->ArmyAttackPlan();
    ASSERT_EQ(OrdersManager::Instance->OrderType, OrderKind::kDefend);
    StrategyManager::Of(kSoviet)->StopAttackAndRetreat();
    EXPECT_EQ(SkillManager::Instance->Xp, there ? 100 : 25);
  }
}

TEST_F(CampaignTest, APlanThatWasDroppedClosesItsOrderAndNeverBegins) {
  Begin();
  StrategyManager& army = *StrategyManager::Of(kFinnish);
  army.ArmyAttackChanceFactor = 0;
  army.PlayerArmyAttackPlan(Found(kSoviet, 0, 300));
  ASSERT_TRUE(OrdersManager::Instance->OrderStanding);
  army.ObjectivePlanned = nullptr;
  // A plan that still stands takes effect within 31 seconds, as the next test shows, so by now a
  // dropped one would have begun.
  Wait(31);
  EXPECT_FALSE(army.ObjectivePrimary || army.IsPending<&StrategyManager::StopAttackAndRetreat>());
  EXPECT_FALSE(OrdersManager::Instance->OrderStanding);
}

TEST_F(CampaignTest, ThePlayersTargetOutlivesTheCallOffOfTheAttackBefore) {
  Begin();
  StrategyManager& army = *StrategyManager::Of(kFinnish);
  // This call-off, due after 10 seconds, stands for the attack before. If it still ran, it would
  // fall within the 31 seconds and could take the new target away.
  army.CallAfter<&StrategyManager::StopAttackAndRetreat>(10);
  Object& target = Found(kSoviet, 0, 300);
  army.PlayerArmyAttackPlan(target);
  Wait(31);
  EXPECT_EQ(army.ObjectivePrimary, Ref(target));
}

TEST_F(CampaignTest, LettersBearACalendarDate) {
  Begin();
  WarManager::Instance->ActiveSector = sectors::kTolvajarvi;
  TimeManager::Instance->GameMonths = 1;
  TimeManager::Instance->GameDays = 5;
  OrdersManager::Instance->IssueAttackOrder(Found(kSoviet, 0, 300));
  EXPECT_EQ(OrdersUI::Instance->OrderDateText->GetText(), "1/4/1940.");
}

TEST_F(CampaignTest, TheDailyReportShowsWhatTheStocksGainedOnce) {
  Begin();
  const float wood = ResManager::Instance->Wood;
  TimeManager::Instance->StartHour = 5;
  Wait(20);
  // Exactly 10 and not 20: the stocks may be credited once in the time waited.
  EXPECT_EQ(ResManager::Instance->Wood, wood + 10);
  EXPECT_EQ(GameMainUI::Instance->DailyResourceProductionText->GetText(),
            "Daily Resource Production: \n Wood: 10  Iron: 10");
}

TEST_F(CampaignTest, TheDialReachesEveryChannelBothWaysRound) {
  Begin();
  RadioManager& radio = *RadioManager::Instance;
  for (const int step : {1, -1}) {
    // There are 21 channels, so 63 turns go round three times and leave the dial at 9, ready for
    // the other direction.
    for (int turn = 1; turn <= 63; ++turn) {
      step > 0 ? radio.FrequencyUp() : radio.FrequencyDown();
      radio.ChannelUpdate();
      // Adding 63 keeps the sum from going negative on the way down: turn 10 gives (9 - 10 + 63) %
      // 21 = 20, the step from channel 0 round to the top.
      ASSERT_EQ(radio.ActiveRadioChannel, (9 + step * turn + 63) % 21) << turn;
    }
  }
}

}  // namespace
}  // namespace motti
