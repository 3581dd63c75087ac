#include "content/scenes/battle.h"

#include "campaign/sector_control.h"
#include "common/tags.h"
#include "content/aircraft/aircraft.h"
#include "content/artillery/artillery.h"
#include "content/campaign/campaign.h"
#include "content/economy/economy.h"
#include "content/infantry/infantry.h"
#include "content/naval/navy.h"
#include "content/player/player.h"
#include "content/scenes/layer_table.h"
#include "content/scenes/sound_services.h"
#include "content/shell/battle_menus.h"
#include "content/shell/hud.h"
#include "content/terrain/environment.h"
#include "content/vehicles/land_vehicles.h"
#include "platform/physics/collider.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/start_manager.h"
#include "shell/time_manager.h"
#include "shell/war_manager.h"

namespace motti {

// Components start in the order in which they are made.
Battle BeginBattle() {
  ApplyLayerTable();
  Object& managers = NewObject("Managers");
  Object& player = NewObject("Player");

  TimeManager& clock = managers.Add<TimeManager>();
  clock.TimeFactor = 60;  // a day lasts 24 minutes
  clock.StartHour = 7;
  managers.Add<WarManager>();
  AddBattleSound(PlayerSide());
  // The career and the health take their start values first, so that a loaded campaign can overwrite them.
  managers.Add<SkillManager>();
  managers.Add<PlayerStats>();
  managers.Add<StartManager>().Player = player;

  const theme::Piece screen = theme::NewScreen("Screen");
  const theme::Piece veils = screen.Group("Veils");
  // The verdict hides the HUD, and the open map all of it but the messages.
  const theme::Piece hud = screen.Group("GameUI");
  Battle battle{.Managers = managers,
                .Player = player,
                .Veils = veils,
                .Hud = hud.Group("Fighting"),
                .Pages = screen.Group("Pages"),
                .Notices = screen.Group("Notices"),
                .Ui = managers.Add<GameMainUI>()};
  AddHud(battle);
  AddEconomy(battle);
  AddPlayer(battle);
  AddInfantry(battle);
  AddAircraft(battle);
  AddArtillery(battle);
  AddLandVehicles(battle);
  AddCampaign(battle);
  AddNavy(battle);
  AddEnvironment(battle);
  AddBuildMenus(battle);
  AddBattleMenus(battle);
  return battle;
}

Object& AddSector(int number, Vec2 centre, Vec2 size) {
  constexpr float kHeight = 8000;
  Object& sector = NewObject(fmt::format("Sector{}", number), {centre.x, kHeight / 2 - 200, centre.y});
  sector.SetTag(tags::kSector);
  sector.Add<Trigger>(Shape::Box({size.x, kHeight, size.y}));
  sector.Add<SectorControl>().SectorNr = number;
  return sector;
}

}  // namespace motti
