/*
 * Turns a tap on a stronghold's icon into a barrage mark or an attack plan, depending on what the
 * radio is waiting for. Taps count while the map camera is shown and no airstrike target is being
 * chosen.
 */
#include "campaign/stronghold_icon_ui.h"

#include "artillery/artillery_manager.h"
#include "campaign/map_manager.h"
#include "campaign/radio_manager.h"
#include "campaign/strategy_manager.h"
#include "platform/render/camera.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {

void StrongholdIconUI::Pressed() {
  RadioManager& radio = *RadioManager::Instance;
  if (!CameraManager::Instance->CameraMap->Self().IsShown() || radio.SelectAirstrikeTarget) return;
  // The exchange clears the request as it reads it, so the next tap plans an attack again.
  if (std::exchange(radio.SelectBarrageTarget, false)) return CallBarrage();
  MapManager::Instance->StrongholdMarked = Stronghold;
  StrategyManager::Of(PlayerSide())->PlayerArmyAttackPlan(Stronghold);
}

void StrongholdIconUI::CallBarrage() const {
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  artillery.PlayerMarkPos = Stronghold->Position();
  artillery.PlayerMarkPosActive = true;
  artillery.DelayMarkPosNullBarrage();
  QuickTextUI::Instance->SetColorText("Artillery Barrage Starting!");
  GameMainUI::Instance->MapButtonClick();
}

}  // namespace motti
