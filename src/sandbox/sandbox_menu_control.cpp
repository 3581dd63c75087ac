#include "sandbox/sandbox_menu_control.h"

#include "platform/ui/widgets.h"
#include "shell/game_manager.h"
#include "shell/messages.h"

namespace motti {
namespace {

using Force = SandboxMenuControl::Force;
using Feature = SandboxMenuControl::Feature;
using Names = std::array<std::pair<std::string_view, std::string_view>, 5>;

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

int& CountOf(Side side, Force force) {
  constexpr std::array kCounts{&GameManager::SandboxSoldiers, &GameManager::SandboxArtillery,
                               &GameManager::SandboxTanks, &GameManager::SandboxVehicles,
                               &GameManager::SandboxAirplanes};
  return (*GameManager::Instance.*kCounts.at(static_cast<int>(force)))(side);
}

int TerrainTypeCode() { return static_cast<int>(GameManager::Instance->SandboxTerrainType); }

void ShowName(Text& label, const Names& names, int code) {
  const auto& [english, russian] = names.at(code);
  if (RulesWritePlayerLanguage()) label.SetText(InPlayerLanguage(english, russian));
}

}  // namespace

float& SandboxMenuControl::LevelOf(Feature feature) {
  constexpr std::array kLevels{&GameManager::SandboxTerrainWater, &GameManager::SandboxTerrainHills,
                               &GameManager::SandboxTerrainTrees};
  return *GameManager::Instance.*kLevels.at(static_cast<int>(feature));
}

void SandboxMenuControl::ForceUp(Side side, Force force) {
  const int count = CountOf(side, force);
  if (force != Force::kSoldiers) return SetForce(side, force, std::min(count + 1, kMostOfAKind));
  const bool has_room = count < kSoldierCap - CountOf(EnemyOf(side), force);
  SetForce(side, force, count + (count < kSmallSquad ? 1 : has_room ? 5 : 0));
}

void SandboxMenuControl::ForceDown(Side side, Force force) {
  const int count = CountOf(side, force);
  SetForce(side, force, std::max(count - (force == Force::kSoldiers && count >= kSmallSquad ? 5 : 1), 0));
}

void SandboxMenuControl::TerrainUp(Feature feature) { SetTerrain(feature, std::min(LevelOf(feature) + 1, 4.0f)); }

void SandboxMenuControl::TerrainDown(Feature feature) { SetTerrain(feature, std::max(LevelOf(feature) - 1, 0.0f)); }

void SandboxMenuControl::WeatherUp() { SetTerrainType(std::min(TerrainTypeCode() + 1, 3)); }

void SandboxMenuControl::WeatherDown() { SetTerrainType(std::max(TerrainTypeCode() - 1, 1)); }

void SandboxMenuControl::SetForce(Side side, Force force, int count) {
  CountOf(side, force) = count;
  if (force == Force::kSoldiers) GameManager::Instance->SandboxTroopDifference(side) = count;
  ForceDisplay(side, force)->SetText(std::to_string(count));
}

void SandboxMenuControl::SetTerrain(Feature feature, float level) {
  LevelOf(feature) = level;
  ShowName(*TerrainDisplay(feature), kLevelNames, RoundToInt(level));
}

void SandboxMenuControl::SetTerrainType(int type) {
  GameManager::Instance->SandboxTerrainType = static_cast<TerrainType>(type);
  ShowName(*WeatherDisplay, kTypeNames, type);
}

}  // namespace motti
