/*
 * Fills the record from the store once, when the object is created, and keeps it across scenes.
 * Stored numbers are not taken as they are: each is brought into its range or replaced by a
 * default, so the rest of the game can use the fields unchecked. Sector unlocks are read
 * separately, on request, since they depend on the side.
 */
#include "shell/game_manager.h"

#include "platform/input/display.h"
#include "platform/render/quality.h"
#include "platform/store/store.h"
#include "shell/campaign_keys.h"

namespace motti {

void GameManager::CheckUnlockedSectors() {
  // UnlockedSectors has 5 places, so 4 is the last valid index.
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
  // Unset or negative becomes English; a number above kFinnish leaves Language as it was.
  if (language <= motti::Language::kFinnish) Language = std::max(language, motti::Language::kEnglish);
  JoystickMode = store.GetInt("JoystickMode") != 0 ? motti::JoystickMode::kLegacy : motti::JoystickMode::kNormal;
  InvertedControls = store.GetInt("InvertedControls") == 1;
  // Absent reads as the default, and what the buttons could not have set as the nearest that they can.
  SensitivityAim = store.GetInt("SensitivityAim");
  // So 0 gives 10, 3 gives 5 and 90 gives 40.
  SensitivityAim = SensitivityAim == 0 ? 10 : std::clamp(SensitivityAim, 5, 40);
  SensitivityFlight = store.GetFloat("SensitivityFlight");
  const bool flight_set = SensitivityFlight != 0 && std::isfinite(SensitivityFlight);
  // NaN would pass through clamp unchanged, hence the test for finite numbers before it.
  SensitivityFlight = flight_set ? std::clamp(SensitivityFlight, 0.5f, 1.0f) : 1;

  const auto quality = static_cast<QualityLevel>(store.GetInt("QualityLevel"));
  if (quality >= QualityLevel::kLow && quality <= QualityLevel::kHigh) Use<Quality>().Level = quality;
}

void GameManager::ReadCareerTotals() {
  // No total falls below 0.
  const auto total = [](std::string_view key) { return std::max(Use<Store>().GetInt(key), 0); };
  // A stored 15 reads as 12.
  TopRank = std::min(total("TopRank"), kHighestRank);
  TotalKills = total("TotalKills");
  TopKillStreak = total("TopKillStreak");
  TotalFriendlyKills = total("TotalFriendlyKills");
  TotalDeaths = total("TotalDeaths");
  TotalPlayTimeDays = total("TotalPlayTimeDays");
  TotalPlayTimeHours = total("TotalPlayTimeHours");
  TotalPlayTimeMinutes = total("TotalPlayTimeMinutes");
}

}  // namespace motti
