/*
 * Takes a land mine from a supply crate into the player's hand and plants it before him.
 * ActiveLandMineSupply has to be set before the crate methods run, since both use its count.
 */
#include "player/player_tools.h"

#include "artillery/mines/land_mine_supply_crate.h"
#include "artillery/mines/landmine_control.h"
#include "platform/physics/physics.h"
#include "shell/game_main_ui.h"

namespace motti {

void PlayerTools::LandMineSupplyCrateNear() {
  const GameMainUI& hud = *GameMainUI::Instance;
  if (ActiveLandMineSupply->Get<LandMineSupplyCrate>()->MinesInCrate < 1 || hud.CannonOperateUI->IsShown()) return;
  hud.LandMineSupplyCrateUI->Show();
}

void PlayerTools::TakeLandMine() {
  --ActiveLandMineSupply->Get<LandMineSupplyCrate>()->MinesInCrate;
  GameMainUI& hud = *GameMainUI::Instance;
  // Comes first, so that the reset does not undo the tool and panel set below.
  hud.ResetTools();
  ActiveTool = Tool::kLandMine;
  LandMineTool->Show();
  hud.LandMineUI->Show();
  hud.LandMineSupplyCrateUI->Hide();
  hud.CannonUI->Hide();
}

void PlayerTools::PlaceLandMine() {
  LandMine = Spawn(LandMinePrefab, AboveGround(Position() + Self().Forward() * 1.5f - Self().Up() * 0.1f));
  LandMine->Get<LandmineControl>()->PlantedByPlayer = true;
  GameMainUI::Instance->LandMineUI->Hide();
  LandMineTool->Hide();
}

}  // namespace motti
