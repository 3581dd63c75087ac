// What the economy's tests share.
#pragma once

#include "economy/res_manager.h"
#include "platform/physics/body.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/time_manager.h"
#include "support/battle_test.h"

namespace motti {

// The helpers work on the managers' Instance pointers, so a battle must have begun before they are
// called.
class EconomyTest : public BattleTest {
 protected:
  // Mode and branch are set by a function handed to Begin, as the starting stocks depend on both.
  void BeginCampaign(Side side = Side::kFinnish, ArmyBranch branch = ArmyBranch::kInfantry) {
    Begin(side, [branch](GameManager& game) {
      game.GameMode = GameMode::kCampaign;
      game.ArmyBranchType = branch;
    });
  }

  // Filled by position, so the order must stay that of Price's fields: iron, wood, stone, oil,
  // cotton, meat.
  static Price Stocks() {
    const ResManager& stocks = *ResManager::Instance;
    return {stocks.Iron, stocks.Wood, stocks.Stone, stocks.Oil, stocks.Cotton, stocks.Meat};
  }
  static void SetStocks(const Price& to) {
    ResManager& stocks = *ResManager::Instance;
    std::tie(stocks.Iron, stocks.Wood, stocks.Stone) = std::tie(to.Iron, to.Wood, to.Stone);
    std::tie(stocks.Oil, stocks.Cotton, stocks.Meat) = std::tie(to.Oil, to.Cotton, to.Meat);
  }

  // Stops the clock at that hour.
  static void SetHour(int hour) {
    // Disabled so that later waits do not move the time on. The hour and the fraction of the day
    // are separate fields and must agree: 12 goes with 0.5.
    TimeManager& clock = *TimeManager::Instance;
    clock.Disable();
    clock.GameHours = hour;
    clock.TimeOfDay = hour / 24.0f;
  }

  static void MovePlayer(float x, float z) { Player().SetPosition({x, kGround + 0.1f, z}); }
  static std::string Message() { return QuickTextUI::Instance->QuickTextDisplay->GetText(); }
  static std::string Headline() { return QuickTextUI::Instance->QuickHeadlineTextDisplay->GetText(); }
};

// GoogleTest finds this by its name and argument, and prints readable stocks when a comparison
// fails. It must stay in the namespace of Price.
inline void PrintTo(const Price& price, std::ostream* out) {
  *out << fmt::format("iron {} wood {} stone {} oil {} cloth {} meat {}", price.Iron, price.Wood, price.Stone,
                      price.Oil, price.Cotton, price.Meat);
}

}  // namespace motti
