#include "shell/game_manager.h"

#include "platform/input/display.h"
#include "platform/render/quality.h"
#include "platform/store/store.h"
#include "shell/campaign_keys.h"

namespace motti {

void GameManager::CheckUnlockedSectors() {
  for (const int sector : {3, 4}) {
    const std::string key = CampaignKey(PlayerSide(), fmt::format("SectorUnlocked{}", sector));
    if (Use<Store>().GetInt(key) == 1) UnlockedSectors[sector] = true;
  }
}

void GameManager::Created() {
  Self().Persist();
  Use<Display>().FullScreen = !Use<Display>().FullScreen;
  ReadSettings();
  ReadCareerTotals();
}

void GameManager::ReadSettings() {
  const Store& store = Use<Store>();
  const auto language = static_cast<motti::Language>(store.GetInt("Language"));
  if (language <= motti::Language::kFinnish) Language = std::max(language, motti::Language::kEnglish);
  JoystickMode = store.GetInt("JoystickMode") != 0 ? motti::JoystickMode::kLegacy : motti::JoystickMode::kNormal;
  InvertedControls = store.GetInt("InvertedControls") == 1;
  SensitivityAim = store.GetInt("SensitivityAim");
  if (SensitivityAim == 0) SensitivityAim = 10;
  SensitivityFlight = store.GetFloat("SensitivityFlight");
  if (SensitivityFlight == 0) SensitivityFlight = 1;

  const auto quality = static_cast<QualityLevel>(store.GetInt("QualityLevel"));
  if (quality >= QualityLevel::kLow && quality <= QualityLevel::kHigh) Use<Quality>().Level = quality;
}

void GameManager::ReadCareerTotals() {
  const Store& store = Use<Store>();
  TopRank = store.GetInt("TopRank");
  TotalKills = store.GetInt("TotalKills");
  TopKillStreak = store.GetInt("TopKillStreak");
  TotalFriendlyKills = store.GetInt("TotalFriendlyKills");
  TotalDeaths = store.GetInt("TotalDeaths");
  TotalPlayTimeDays = store.GetInt("TotalPlayTimeDays");
  TotalPlayTimeHours = store.GetInt("TotalPlayTimeHours");
  TotalPlayTimeMinutes = store.GetInt("TotalPlayTimeMinutes");
}

}  // namespace motti
