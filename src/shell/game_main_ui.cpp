// The HUD's displays, menus and map. The buttons for what is in hand are in game_main_ui_weapons.cpp.
#include "shell/game_main_ui.h"

#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/messages.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

struct HealthBand {
  int From;
  std::string_view English;
  std::string_view Russian;
};

constexpr HealthBand kHealthBands[] = {
    {76, "Healthy", "здоровый"},
    {51, "Lightly Injured", "Слегка ранен"},
    {26, "Wounded", "раненый"},
    {11, "Badly Wounded", "Тяжело ранен"},
    {1, "Critically Wounded", "Тяжело ранен"},
    {std::numeric_limits<int>::min(), "Unconscious", "Без сознания"},
};

}  // namespace

void GameMainUI::HealthUpdate() {
  const int health = PlayerStats::Instance->Health;
  const HealthBand& band = *std::ranges::find_if(kHealthBands, [=](const auto& row) { return health >= row.From; });
  if (auto text = InPlayerLanguage(band.English, band.Russian)) Health->SetText(std::move(*text));
}

void GameMainUI::DelayRedDmgStop() { CallAfter<&GameMainUI::RedDmgStop>(0.5f); }

void GameMainUI::RedDmgStop() { RedDmgSplatter->Hide(); }

void GameMainUI::Started() { HealthUpdate(); }

void GameMainUI::Frame() {
  const SkillManager& career = *SkillManager::Instance;
  Rank->SetText(career.RankName);
  Xp->SetText("Xp: " + FormatNumber(career.Xp, "0"));

  const WarManager& war = *WarManager::Instance;
  Dollars->SetText(war.ActiveSector == sectors::kNone
                       ? "XX / XX"
                       : fmt::format("{}/{}", WarManager::In(war.ConfederateSectorForces, war.ActiveSector),
                                     WarManager::In(war.UnionSectorForces, war.ActiveSector)));
}

}  // namespace motti
