/*
 * Puts the campaign into a battle. The managers of strongholds, camps, map, sectors and both
 * strategies are registered first, so they already exist when the judge, the panels and the
 * missions are added after them in turn.
 */
#include "content/campaign/campaign.h"

#include "campaign/camp_manager.h"
#include "campaign/map_manager.h"
#include "campaign/sector_manager.h"
#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "content/campaign/panels.h"
#include "content/scenes/battle.h"

namespace motti {

void AddCampaign(const Battle& battle) {
  battle.Managers.Add<StrongholdManager>();
  battle.Managers.Add<CampManager>();
  battle.Managers.Add<MapManager>();
  battle.Managers.Add<SectorManager>();
  battle.Managers.Add<ConfederacyStrategyManager>();
  battle.Managers.Add<UnionStrategyManager>();
  AddJudge(battle);
  AddStrongholdPanels(battle);
  AddOrders(battle);
  AddRadioPanel(battle);
  AddTransferMenus(battle);
  AddMissions(battle);
}

}  // namespace motti
