/*
 * Writes the active sector's name on the map, or nothing for one off the main map; numbers outside
 * 1 to 11 leave the text alone.
 */
#include "campaign/map_manager.h"

#include "platform/ui/widgets.h"
#include "shell/game_main_ui.h"
#include "shell/war_manager.h"

namespace motti {

void MapManager::UpdateMapText() {
  const int sector = WarManager::Instance->ActiveSector;
  if (sector < 1 || sector > 11) return;
  GameMainUI::Instance->MapText->SetText(
      std::string(sectors::IsOnMainMap(sector) ? sectors::kMainMapNames.at(sector - 1) : ""));
}

}  // namespace motti
