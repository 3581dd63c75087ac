// Drives the pages of the start menu. It writes the player's choices and settings into the game record and the store,
// and enters the battle.
#pragma once

#include <array>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class Button;
class ButtonSizeFlipFlop;
enum class ArmyBranch;
enum class Language;

class StartMenuControl final : public Singleton<StartMenuControl> {
 public:
  // A value between two buttons, each of which greys at its end of the range.
  struct Stepper {
    Ref<Text> Display;
    Ref<Button> DownButton;
    Ref<Button> UpButton;
  };

  // What each side has of its own.
  struct SidePages {
    Ref<Object> Emblem;
    Ref<Object> MenuScreen;
    Ref<Object> OverwriteWarning;
    Ref<Object> ArmyHeader;
    Ref<Object> AirForceHeader;
    Ref<Object> ArmyBranchFlags;
    Ref<Object> AirForceLogos;
    Ref<Object> SelectStartSectorMenu;
    Stepper StartSector;
    Ref<Text> StartRegionNameDisplay;
    List<Ref<Object>> SectorSelectTex;  // a picture for each start sector
    Ref<Text> GoToFrontButton;
    Ref<Object> NoSavedGamesText;
    Ref<Object> SavedGameName;
    Ref<Text> SavedGameInfo;
    Ref<Object> LoadingIntroText;
  };

  // The way into a battle. A step is +1 or -1.
  void ResetGameManager();
  void StartGameButtonClick();
  void SandboxButtonClick();
  void SideButtonClick(Side side);
  void OverwriteWarningNoButtonClick();
  void OverwriteWarningYesButtonClick();
  void BranchButtonClick(ArmyBranch branch);
  void ConfirmBranch();
  void StepMode(int step);
  void SwitchGameMode();
  void StepStartYear(int step);
  void StepStartSector(int step);
  void StepRank(int step);
  void JoinArmyButtonClick();
  void SandboxPlayButtonClick();
  void PlayButtonClick();
  void LoadGameButtonClick();
  void LoadSavedGameButtonClick(Side side);
  void LoadGameMenuBackButton();
  void QuitApplication();

  // Settings and the hall of fame.
  void SettingsButtonClick();
  void SettingsBackButtonClick();
  void OpenSettingsPage(Ref<Object> page);
  void SettingsSubBackButtonClick();
  void StepLanguage(int step);
  void SwitchInvertedControls();
  void SwitchJoystickMode();
  void StepSensitivityAim(int step);
  void StepSensitivityFlight(int step);
  void StepVolume(int step);
  void StepQualityLevel(int step);
  void DeleteAllSaveGames();
  void HoFButtonClick();
  void HoFBackButtonClick();

  // Says so if it fails.
  void SaveToDisk();

  SidePages& PagesOf(Side side) { return BySide(side, Finnish, Soviet); }

  Language StartMenuSceneLanguageVersion{};
  SidePages Finnish;
  SidePages Soviet;

  Ref<Object> MainMenu;
  Ref<Object> LoyaltySelectMenu;
  Ref<Object> ArmyBranchMenu;
  Ref<Object> NewGameMenu;
  Ref<Object> NewGameMenuMain;
  Ref<Object> SandboxMenu;
  Ref<Object> LoadGameMenu;
  Ref<Object> LoadingIntroScreen;
  Ref<Object> SaveFailedNotice;
  Ref<Object> SetAsideNotice;  // an unreadable save was kept aside
  Ref<Text> LoadScreenTipText;
  Ref<Text> VersionText;

  Ref<Object> InfantryLogos;
  Ref<Object> CavalryLogos;
  Ref<Object> ArtilleryLogos;
  Ref<Text> EngineerTankCommanderText;
  std::array<Ref<ButtonSizeFlipFlop>, 5> BranchHighlighters;  // by branch, less one

  Ref<Text> ModeDisplay;
  Ref<Text> GameModeDisplay;
  Stepper StartYear;
  Stepper RankDebug;

  Ref<Object> SettingsMenu;
  Ref<Object> SettingsMainMenu;
  Ref<Object> GameSettingsMenu;
  Ref<Object> ControlsSettingsMenu;
  Ref<Object> PerformanceSettingsMenu;
  Stepper LanguageChoice;
  Stepper SensitivityAim;
  Stepper SensitivityFlight;
  Stepper AudioLevel;
  Stepper QualityLevel;
  Stepper QualityLevelNewGame;
  Ref<Text> InvertedControlsDisplay;
  Ref<Text> InvertedControlsInSettingsDisplay;
  Ref<Text> JoystickModeDisplay;

  Ref<Object> HoFMenu;
  Ref<Text> HoFHighestRank;
  Ref<Text> HoFKills;
  Ref<Text> HoFKillStreak;
  Ref<Text> HoFKillsFriendly;
  Ref<Text> HoFHospitalAdmissions;
  Ref<Text> HoFTimePlayed;

 private:
  void SwitchedOn() override { ResetGameManager(); }
  void Started() override;

  static void Turn(Ref<Object> from, Ref<Object> to);
  // Holds the value within the range, and sets the buttons to match.
  static int Limit(const Stepper& stepper, int value, int least, int most);
  // In a language without its wording the display stays as it is.
  static void Show(Text& display, std::string_view english, std::string_view russian);

  void BeginNewGame();
  bool WarnIfOverwriting();
  void OpenBranchPage();
  void StoreBranch() const;
  void UpdateGameModeDisplay() const;
  void ShowLoadingScreen(Side intro);
  void UpdateSettingsDisplays();
  void UpdateControlsDisplays() const;
};

}  // namespace motti
