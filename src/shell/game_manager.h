// The record of the whole run: the player's choices and settings, his career totals and the set-up of the coming
// battle. It outlives the scenes, so the menus write it and every battle reads it.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

struct GroundCover;
struct TreeKind;

enum class Language { kUnset = 0, kEnglish = 1, kRussian = 2, kSpanish = 3, kGerman = 4, kFinnish = 5 };
enum class Difficulty { kEasy = 0, kNormal = 1, kHard = 2, kElite = 3 };
enum class GameMode { kCampaign = 0, kSandbox = 1 };
enum class JoystickMode { kNormal = 0, kLegacy = 1 };
enum class TerrainType { kSnow = 1, kSteppe = 2, kGrassland = 3 };

// An engineer starts with a horse. The menu calls him the cavalry, and the air force the navy.
enum class ArmyBranch { kUnset = 0, kInfantry = 1, kEngineer = 2, kArtillery = 3, kAirForce = 4, kSharpshooter = 5 };

class GameManager final : public Singleton<GameManager> {
 public:
  // Water, hills, trees and weather run from 0, "Rare", to 4, "Extreme".
  static constexpr float kNormalAmount = 2;
  static constexpr int kHighestRank = 12;

  // Copies the unlocks of the player's side from the store.
  void CheckUnlockedSectors();
  void ReadCareerTotals();

  // The side he fights for now, which is the other one while he is a traitor.
  Side PlayerSide() const { return SideOf(UnionFaction); }
  bool IsCampaign() const { return GameMode == motti::GameMode::kCampaign; }
  TerrainType BattleTerrainType() const {
    return IsCampaign() ? MissionTerrainType[MissionCurrent] : SandboxTerrainType;
  }
  bool IsEnglish() const { return Language <= motti::Language::kEnglish; }
  bool IsRussian() const { return Language == motti::Language::kRussian; }

  int& HardModeTroopDifference(Side side) {
    return BySide(side, HardModeTroopDifferenceFIN, HardModeTroopDifferenceRUS);
  }
  int& SandboxTroopDifference(Side side) { return BySide(side, SandboxTroopDifferenceFIN, SandboxTroopDifferenceRUS); }
  int& SandboxSoldiers(Side side) { return BySide(side, SandboxSoldiersFin, SandboxSoldiersRUS); }
  int& SandboxArtillery(Side side) { return BySide(side, SandboxArtilleryFin, SandboxArtilleryRUS); }
  int& SandboxTanks(Side side) { return BySide(side, SandboxTanksFin, SandboxTanksRUS); }
  int& SandboxVehicles(Side side) { return BySide(side, SandboxVehiclesFin, SandboxVehiclesRUS); }
  int& SandboxAirplanes(Side side) { return BySide(side, SandboxAirplanesFin, SandboxAirplanesRUS); }

  // The campaign.
  int MissionCurrent = 0;
  List<TerrainType> MissionTerrainType;  // one for each mission
  bool Winter = false;
  bool TransferMenuActivate = false;
  int StartYear = 1860;
  int StartSector = 1;  // the menu's number, which is not that of common/sectors.h
  Difficulty Mode = Difficulty::kEasy;
  motti::GameMode GameMode = motti::GameMode::kCampaign;
  int RankDebug = 0;  // the rank to start with
  int HardModeTroopDifferenceFIN = 0;
  int HardModeTroopDifferenceRUS = 0;
  int SandboxTroopDifferenceFIN = 0;
  int SandboxTroopDifferenceRUS = 0;
  bool UnionFaction = false;
  bool PlayerIsTraitor = false;
  ArmyBranch ArmyBranchType = ArmyBranch::kUnset;
  List<bool> UnlockedSectors = List<bool>::Filled(5);  // by sector number

  // Settings.
  motti::Language Language = motti::Language::kUnset;
  bool InvertedControls = false;
  int SensitivityAim = 0;  // tenths, 5..40
  motti::JoystickMode JoystickMode = motti::JoystickMode::kNormal;
  float SensitivityFlight = 0;  // 0.5..1

  // The career.
  int TopRank = 0;
  int TotalKills = 0;
  int TopKillStreak = 0;
  int TotalFriendlyKills = 0;
  int TotalDeaths = 0;
  int TotalPlayTimeDays = 0;
  int TotalPlayTimeHours = 0;
  int TotalPlayTimeMinutes = 0;
  int VehiclesDestroyed = 0;
  int PlanesDestroyed = 0;

  // The coming battle, from the sandbox menu or the mission.
  int SandboxSoldiersFin = 0;
  int SandboxArtilleryFin = 0;
  int SandboxTanksFin = 0;
  int SandboxVehiclesFin = 0;
  int SandboxAirplanesFin = 0;
  int SandboxSoldiersRUS = 0;
  int SandboxArtilleryRUS = 0;
  int SandboxTanksRUS = 0;
  int SandboxVehiclesRUS = 0;
  int SandboxAirplanesRUS = 0;
  float SandboxTerrainWater = kNormalAmount;
  float SandboxTerrainHills = kNormalAmount;
  float SandboxTerrainTrees = kNormalAmount;
  float SandboxWeatherFactor = kNormalAmount;
  TerrainType SandboxTerrainType = TerrainType::kSteppe;

  // What the terrain generators cover the ground with.
  const GroundCover* Snow = nullptr;
  const GroundCover* Steppe = nullptr;
  const GroundCover* Grassland = nullptr;
  const Model* Grass = nullptr;
  Colour GrassGreenColor;
  Colour GrassDryColor;
  const TreeKind* PineTreeGreen = nullptr;
  const TreeKind* PineTreeTallGreen = nullptr;
  const TreeKind* PineTreeSnow = nullptr;
  const TreeKind* PineTreeTallSnow = nullptr;

 private:
  void Created() override;
  void ReadSettings();
};

inline Side PlayerSide() { return GameManager::Instance->PlayerSide(); }

}  // namespace motti
