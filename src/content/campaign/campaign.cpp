#include "content/campaign/campaign.h"

#include "campaign/camp_manager.h"
#include "campaign/mission_manager.h"
#include "campaign/orders_manager.h"
#include "campaign/sector_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "content/scenes/battle.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

using namespace theme;

void AddStrongholdPanels(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Piece tally = battle.Hud.Panel("Tally", In(kStatusDock, {260, 40}));
  ui.StrongholdCountCSA =
      tally.Label("StrongholdCountCSA", {}, At(kMiddleLeft, {60, 40})).Bold().Coloured(kFinnishBlue);
  ui.Dollars = tally.Label("Forces", {}, Sized(130, 40));
  ui.StrongholdCountUSA = tally.Label("StrongholdCountUSA", {}, At(kMiddleRight, {60, 40})).Bold().Coloured(kSovietRed);

  const Piece fort = battle.Hud.Group("FortUI").Hidden();
  ui.FortUI = fort;
  ui.SetArmyTargetButton = fort.Group("SetArmyTarget");
  ui.CampUI = battle.Hud.Group("CampUI").Hidden();
}

}  // namespace

void AddCampaign(const Battle& battle) {
  const MissionVariant even{.Fin = {.Soldiers = 70}, .RUS = {.Soldiers = 70}};
  battle.Managers.Add<MissionManager>().Missions = {{.SandboxTerrainWater = 1,
                                                     .SandboxTerrainHills = 2,
                                                     .SandboxTerrainTrees = 3,
                                                     .AsFinnish = even,
                                                     .AsSoviet = even}};
  battle.Managers.Add<StrongholdManager>();
  battle.Managers.Add<CampManager>();
  battle.Managers.Add<SectorManager>();
  battle.Managers.Add<OrdersManager>();
  battle.Managers.Add<ConfederacyStrategyManager>();
  battle.Managers.Add<UnionStrategyManager>();
  AddStrongholdPanels(battle);
}

List<TerrainType> MissionTerrainTypes() { return {TerrainType::kSnow}; }

}  // namespace motti
