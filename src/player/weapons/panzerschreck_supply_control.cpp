/*
 * Checks once a second whether the player is near and, if he is, tops up the count kept in
 * PlayerTools and swaps the HUD's panzerfaust button for the launcher's. The count is only ever
 * raised here.
 */
#include "player/weapons/panzerschreck_supply_control.h"

#include "player/player_motor.h"
#include "player/player_tools.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

constexpr int kFullLoad = 3;

void Supply() {
  int& rockets = PlayerTools::Instance->PanzerschreckAmmo;
  if (rockets < kFullLoad) {
    rockets = kFullLoad;
    QuickTextUI::Instance->SetColorText("RPzB54 Supplied");
  }
  const GameMainUI& hud = *GameMainUI::Instance;
  if (hud.PanzerschreckRPzB54Button->IsShown()) return;
  hud.PanzerschreckRPzB54Button->Show();
  hud.PanzerfaustButton->Hide();
}

}  // namespace

void PanzerschreckSupplyControl::Started() { StartLoop<&PanzerschreckSupplyControl::MainTimer>(); }

Loop PanzerschreckSupplyControl::MainTimer() {
  while (true) {
    co_await Seconds(1);
    // At 1.5 m the square is 2.25, under 4, so he is near; at exactly 2 m he is not.
    PlayerNear = DistanceSquared(Position(), PlayerMotor::Instance->PlayerPos) < Squared(2);
    if (PlayerNear) Supply();
  }
}

}  // namespace motti
