/*
 * Fills the verdict screens, pays out a medal and handles the buttons that follow. UpdateWinStats
 * shows the casualties of the active sector and then lets AwardMedal draw a medal and add its
 * rewards to SkillManager and ResManager. The buttons either reload the scene, with or without a
 * new mission, or close the screens and let the battle go on.
 */
#include "campaign/win_ui.h"

#include "campaign/mission_manager.h"
#include "economy/res_manager.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/skill_manager.h"
#include "shell/campaign_keys.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/save_manager.h"
#include "shell/war_manager.h"

namespace motti {

namespace {

struct Medal {
  // A pointer to a member, so that one table serves the screens of both sides.
  Ref<Object> WinUI::Screens::*Picture;
  int LeastXp, MostXp;
  float Reputation;
  float WoodAndIron;
  float FinnishCloth, SovietCloth;
  float Stone;
};

constexpr Medal kGold{&WinUI::Screens::MedalGold, 200, 399, 5, 100, 30, 15, 50};
constexpr Medal kSilver{&WinUI::Screens::MedalSilver, 150, 199, 3, 50, 10, 10, 0};
constexpr Medal kBronze{&WinUI::Screens::MedalBronze, 100, 149, 2, 25, 10, 5, 0};

void ShowStatistics(const WinUI::Screens& screens, Side own) {
  WarManager& war = *WarManager::Instance;
  const auto show = [&](Text& text, const WarManager::Tally& dead) {
    text.SetText(std::to_string(WarManager::In(dead, war.ActiveSector)));
  };
  show(*screens.InfantryLosses, war.SectorDeathsInf(own));
  show(*screens.ArtilleryLosses, war.SectorDeathsArt(own));
  show(*screens.CavalryLosses, war.SectorDeathsCav(own));
  // Kills are simply the enemy's dead in this sector, whoever caused them.
  show(*screens.InfantryKills, war.SectorDeathsInf(EnemyOf(own)));
  show(*screens.ArtilleryKills, war.SectorDeathsArt(EnemyOf(own)));
  show(*screens.CavalryKills, war.SectorDeathsCav(EnemyOf(own)));
}

void AwardMedal(const WinUI::Screens& screens, Side side) {
  // The upper bound is exclusive, so codes run from 1 to 6: 1 is gold, 2 and 3 silver, 4 to 6
  // bronze. The code itself goes into Medals, so whoever reads that list needs the same mapping.
  const int code = random::Int(1, 7);
  const Medal& medal = code == 1 ? kGold : code <= 3 ? kSilver : kBronze;
  // Compares addresses, which works because medal refers to one of the three constants and not to
  // a copy.
  for (const Medal* kind : {&kGold, &kSilver, &kBronze}) (screens.*kind->Picture)->SetShown(kind == &medal);

  SkillManager& career = *SkillManager::Instance;
  career.Medals.Add(code);
  // One is added so that MostXp itself can be drawn: gold gives 200 to 399.
  career.Xp += random::Int(medal.LeastXp, medal.MostXp + 1);
  career.Reputation += medal.Reputation;
  ResManager& stocks = *ResManager::Instance;
  stocks.Wood += medal.WoodAndIron;
  stocks.Iron += medal.WoodAndIron;
  stocks.Cotton += BySide(side, medal.FinnishCloth, medal.SovietCloth);
  stocks.Stone += medal.Stone;
}

}  // namespace

void WinUI::UpdateWinStats(bool victory) {
  const Side side = PlayerSide();
  ShowStatistics(ScreensOf(side), side);
  if (victory)
    Use<Store>().SetInt(CampaignKey(side, fmt::format("SectorWon{}", WarManager::Instance->ActiveSector)), 1);
  AwardMedal(ScreensOf(side), side);
}

void WinUI::NewSectorButtonCLick() {
  GameManager& game = *GameManager::Instance;
  if (!game.IsCampaign()) return RetryButtonCLick();
  // A second press during the delay would otherwise advance the mission twice.
  if (IsPending<&WinUI::RetryButtonCLick>()) return;

  // The last mission is fought again, on new ground.
  game.MissionCurrent = std::min(game.MissionCurrent + 1, MissionManager::Instance->Missions.Count() - 1);
  MissionManager::Instance->NewMission(game.MissionCurrent);
  // Only schedules the reload; the saving and the LoadingGame flag below are done before it runs.
  CallAfter<&WinUI::RetryButtonCLick>(2);
  SaveManager::Instance->SaveGame();
  SaveManager::Instance->SaveToDisk();
  LoadManager::Instance->LoadingGame = true;
}

void WinUI::RetryButtonCLick() {
  for (const Side side : kBothSides) ScreensOf(side).LossScreen->Hide();
  LoadManager::Instance->RetrySameScene();
}

void WinUI::KeepPlayingButtonCLick() {
  for (const Side side : kBothSides) {
    ScreensOf(side).VictoryScreen->Hide();
    ScreensOf(side).WinLossScreen->Hide();
  }
  // Undoes the hiding in WinManager::GiveVerdict. SectorWon stays set, so the battle continues
  // without a second verdict.
  GameMainUI::Instance->GameUI->Show();
}

}  // namespace motti
