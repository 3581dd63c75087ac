/*
 * Writes both sides' stronghold counts for the active sector to the screen, shortly after the
 * start and whenever a caller asks; without a valid sector the old text stays.
 */
#include "campaign/stronghold_manager.h"

#include "platform/ui/widgets.h"
#include "shell/game_main_ui.h"
#include "shell/war_manager.h"

namespace motti {

void StrongholdManager::UpdateStrongholdCountUI() {
  const int sector = WarManager::Instance->ActiveSector;
  if (!sectors::IsValid(sector)) return;
  for (const Side side : kBothSides) {
    GameMainUI::Instance->StrongholdCount(side)->SetText(std::to_string(Strongholds(side, sector).Count()));
  }
}

void StrongholdManager::Started() { CallAfter<&StrongholdManager::UpdateStrongholdCountUI>(0.5f); }

}  // namespace motti
