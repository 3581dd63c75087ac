/*
 * Steps the battle settings held by GameManager and shows each new value in its label. A button
 * handler asks a Stepped function what the setting would become, and a Set function writes that
 * through the reference from CountOf or LevelOf and then rewrites the label. The Stepped functions
 * change nothing, so they can also be asked whether a button would still have an effect.
 * GameManager must exist before any of them is called.
 */
#include "sandbox/sandbox_menu_control.h"

#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/messages.h"

namespace motti {
namespace {

using Force = SandboxMenuControl::Force;
using Feature = SandboxMenuControl::Feature;
using Names = std::array<std::pair<std::string_view, std::string_view>, 5>;

// For one side and one kind of force; soldiers have their own cap below.
constexpr int kMostOfAKind = 30;
// Soldiers go by ones up to ten, and then by fives while both sides together stay under the cap.
constexpr int kSmallSquad = 10;
constexpr int kSoldierCap = 295;

constexpr Names kLevelNames{
    {{"Rare", "редкий"}, {"Low", "Низкий"}, {"Normal", "Обычный"}, {"High", "Высоко"}, {"Extreme", "крайность"}}};
constexpr Names kTypeNames{{{"Snow", "хорошо"},
                            {"Snow", "мягкий"},
                            {"Plains", "Обычный"},
                            {"Grassland", "Грубый"},
                            {"Grassland", "крайность"}}};

int TerrainTypeCode() { return static_cast<int>(GameManager::Instance->SandboxTerrainType); }

// The code is an index into the five names, and at() throws outside 0 to 4. Where the rules don't
// write the player's language, the label keeps the text it has.
void ShowName(Text& label, const Names& names, int code) {
  const auto& [english, russian] = names.at(code);
  if (RulesWritePlayerLanguage()) label.SetText(InPlayerLanguage(english, russian));
}

}  // namespace

// The table follows the order of Force, whose value is the index, so a new force needs its place
// in both.
int& SandboxMenuControl::CountOf(Side side, Force force) {
  constexpr std::array kCounts{&GameManager::SandboxSoldiers, &GameManager::SandboxArtillery,
                               &GameManager::SandboxTanks, &GameManager::SandboxVehicles,
                               &GameManager::SandboxAirplanes};
  return (*GameManager::Instance.*kCounts.at(static_cast<int>(force)))(side);
}

float& SandboxMenuControl::LevelOf(Feature feature) {
  constexpr std::array kLevels{&GameManager::SandboxTerrainWater, &GameManager::SandboxTerrainHills,
                               &GameManager::SandboxTerrainTrees};
  return *GameManager::Instance.*kLevels.at(static_cast<int>(feature));
}

int SandboxMenuControl::ForceStepped(Side side, Force force, int step) {
  const int count = CountOf(side, force);
  if (step < 0) return std::max(count - (force == Force::kSoldiers && count >= kSmallSquad ? 5 : 1), 0);
  if (force != Force::kSoldiers) return std::min(count + 1, kMostOfAKind);
  // Room is judged before the step: at 145 against 145 the limit is 295 - 145 = 150, so one side
  // may go to 150, and after that neither side can grow.
  const bool has_room = count < kSoldierCap - CountOf(EnemyOf(side), force);
  return count + (count < kSmallSquad ? 1 : has_room ? 5 : 0);
}

// The bounds are the first and last index of kLevelNames.
float SandboxMenuControl::TerrainStepped(Feature feature, int step) {
  return std::clamp(LevelOf(feature) + static_cast<float>(step), 0.0f, 4.0f);
}

// Narrower than kTypeNames, which has entries 0 to 4: the buttons reach the middle three.
int SandboxMenuControl::WeatherStepped(int step) { return std::clamp(TerrainTypeCode() + step, 1, 3); }

void SandboxMenuControl::ForceUp(Side side, Force force) { SetForce(side, force, ForceStepped(side, force, 1)); }

void SandboxMenuControl::ForceDown(Side side, Force force) { SetForce(side, force, ForceStepped(side, force, -1)); }

void SandboxMenuControl::TerrainUp(Feature feature) { SetTerrain(feature, TerrainStepped(feature, 1)); }

void SandboxMenuControl::TerrainDown(Feature feature) { SetTerrain(feature, TerrainStepped(feature, -1)); }

void SandboxMenuControl::WeatherUp() { SetTerrainType(WeatherStepped(1)); }

void SandboxMenuControl::WeatherDown() { SetTerrainType(WeatherStepped(-1)); }

void SandboxMenuControl::SetForce(Side side, Force force, int count) {
  CountOf(side, force) = count;
  // The soldiers' count is kept in a second field as well, and the two must change together.
  if (force == Force::kSoldiers) GameManager::Instance->SandboxTroopDifference(side) = count;
  ForceDisplay(side, force)->SetText(std::to_string(count));
}

void SandboxMenuControl::SetTerrain(Feature feature, float level) {
  LevelOf(feature) = level;
  // Levels are stored as floats, so the level is rounded to get an index.
  ShowName(*TerrainDisplay(feature), kLevelNames, RoundToInt(level));
}

void SandboxMenuControl::SetTerrainType(int type) {
  GameManager::Instance->SandboxTerrainType = static_cast<TerrainType>(type);
  ShowName(*WeatherDisplay, kTypeNames, type);
}

}  // namespace motti
