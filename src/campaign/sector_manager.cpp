/*
 * Reacts to a change of WarManager's ActiveSector: announces the sector's name and, on the main
 * map, shows its soldiers and airplanes. ActiveSector must therefore be set before NewSector is
 * called.
 */
#include "campaign/sector_manager.h"

#include "common/sectors.h"
#include "player/player_motor.h"
#include "shell/quick_text_ui.h"
#include "shell/war_manager.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {

namespace {

void Announce(std::string on_foot, std::string flying) {
  if (PlayerMotor::Instance->Flying) {
    QuickTextUI::Instance->SetColorText(std::move(flying));
  } else {
    QuickTextUI::Instance->SetHeadlineText(std::move(on_foot));
  }
}

// The two front sectors share their airplanes, and so do the two behind them.
void ShowAirplanes(int sector) {
  const AirplaneManager& air = *AirplaneManager::Instance;
  // The comparison relies on the numeric order of the sector constants. This only shows airplanes;
  // it hides none.
  if (sector <= sectors::kGalitsina) {
    air.AirplaneSectorsFIN[1]->Show();
    air.AirplaneSectorsFIN[2]->Show();
    air.AirplaneSectorsRUS[1]->Show();
  } else {
    air.AirplaneSectorsFIN[3]->Show();
    air.AirplaneSectorsRUS[4]->Show();
  }
}

}  // namespace

void SectorManager::NewSector() {
  const int sector = WarManager::Instance->ActiveSector;
  if (sector == sectors::kRaateRoad) Announce("Suomussalmi \n Raate Road", "Suomussalmi");
  // The code below uses sector - 1 as an index, which holds only for main map sectors.
  if (!sectors::IsOnMainMap(sector)) return;

  const std::string name(sectors::kMainMapNames.at(sector - 1));
  Announce(name, name);
  for (const Side side : kBothSides) {
    // The last sector's number serves as the count of groups, so both lists need that many
    // entries. Sector 1 shows group 0 and hides the others.
    for (int group = 0; group < sectors::kPerkjarvi; ++group)
      SectorSoldiers(side)[group]->SetShown(group == sector - 1);
  }
  ShowAirplanes(sector);
}

}  // namespace motti
