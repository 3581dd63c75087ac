/*
 * Saves games to a store file in a temporary folder and checks what a later run makes of them. A
 * test usually begins a campaign, changes the managers, calls Save, and then opens the start menu
 * in a new world on the same file, so that nothing but the disk links the two. Others write bad
 * values straight into the store, or look at its keys to see which campaign was written. The path
 * of the store must be set before Begin.
 */
#include <filesystem>

#include "economy/build_manager.h"
#include "economy/res_manager.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/save_manager.h"
#include "shell/start_menu_control.h"
#include "support/battle_test.h"

namespace motti {
namespace {

using enum Side;

class SavingTest : public BattleTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it made over the six X's, so they must stay at the end, and folder_
    // holds the real path only after the call.
    folder_ = testing::TempDir() + "motti-saving-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder_.data()));
    store_file_ = folder_ + "/store";
  }
  void TearDown() override {
    // The battle is taken down first, before the folder that holds its store is removed.
    BattleTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  void BeginCampaign(Side side) {
    Begin(side, [](GameManager& game) { game.GameMode = GameMode::kCampaign; });
  }
  // Both steps are needed, in this order, before a new world can find the game on the disk.
  static void Save() {
    SaveManager::Instance->SaveGame();
    SaveManager::Instance->SaveToDisk();
  }
  // In a new world, which knows only what is on the disk.
  void OpenMenu() {
    Begin();
    LoadScene("StartMenu");
    Wait(0.1f);
  }
  void Load(Side side) {
    OpenMenu();
    StartMenuControl::Instance->LoadSavedGameButtonClick(side);
    Wait(1);
  }

  std::string folder_;
};

TEST_F(SavingTest, EachSideTakesUpItsOwnCareer) {
  // Both sides are saved before either is loaded, so a save that overwrote the other side's would
  // show. The values are multiples of the side's number or shifted by it, to tell the two careers
  // apart.
  for (const Side side : kBothSides) {
    BeginCampaign(side);
    const int code = static_cast<int>(side);
    GameManager::Instance->MissionCurrent = code;
    GameManager::Instance->ArmyBranchType = BySide(side, ArmyBranch::kArtillery, ArmyBranch::kSharpshooter);
    SkillManager::Instance->Rank = 3 + code;
    SkillManager::Instance->Saber = 7.5f * code;
    SkillManager::Instance->Locomotive = 2 * code;
    PlayerStats::Instance->Kills = 11 * code;
    ResManager::Instance->Iron = 1000 * code;
    Save();
  }
  for (const Side side : kBothSides) {
    Load(side);
    const int code = static_cast<int>(side);
    EXPECT_EQ(PlayerSide(), side);
    EXPECT_EQ(GameManager::Instance->MissionCurrent, code);
    EXPECT_EQ(GameManager::Instance->ArmyBranchType, BySide(side, ArmyBranch::kArtillery, ArmyBranch::kSharpshooter));
    EXPECT_EQ(SkillManager::Instance->Rank, 3 + code);
    EXPECT_EQ(SkillManager::Instance->Saber, 7.5f * code);
    EXPECT_EQ(SkillManager::Instance->Locomotive, 2 * code);
    EXPECT_EQ(PlayerStats::Instance->Kills, 11 * code);
    EXPECT_EQ(ResManager::Instance->Iron, 1000 * code);
  }
}

TEST_F(SavingTest, ARecordOutOfRangeLoadsAsTheNearestSoundOne) {
  BeginCampaign(kFinnish);
  Save();
  Store& store = Use<Store>();
  // NaN compares false with everything, so a plain check against a lower and an upper bound can
  // let it through.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  store.SetInt("CMissionCurrent", 99);
  store.SetInt("CRank", 40);
  store.SetInt("CHealth", -15);
  store.SetFloat("CPlayerPosX", std::numeric_limits<float>::infinity());
  store.SetFloat("CPlayerPosZ", 1e30f);
  store.SetInt("CMode", 9);
  store.SetInt("CArmyBranchType", -3);
  store.SetInt("CKills", std::numeric_limits<int>::min());
  store.SetFloat("CXp", -4);
  store.SetFloat("CAim", kNaN);
  store.SetFloat("CPatriotism", -3e38f);
  store.SetFloat("CWood", kNaN);
  store.SetInt("CSavedBuildCount", 2'000'000'000);
  store.SetInt("SensitivityAim", 1000);
  store.SetFloat("SensitivityFlight", kNaN);
  store.SetInt("TotalDeaths", -1);
  ASSERT_TRUE(store.Save());
  Load(kFinnish);
  const GameManager& game = *GameManager::Instance;
  // The last valid index, as 99 lies past the end.
  EXPECT_EQ(game.MissionCurrent, game.MissionTerrainType.Count() - 1);
  EXPECT_EQ(SkillManager::Instance->Rank, GameManager::kHighestRank);
  // Not the nearest bound: a man saved with -15 comes back alive, with 60.
  EXPECT_EQ(PlayerStats::Instance->Health, 60);
  EXPECT_TRUE(IsFinite(Player().Position()));
  EXPECT_LT(Length(Player().Position()), 10'000);
  EXPECT_EQ(game.Mode, Difficulty::kElite);
  EXPECT_EQ(game.ArmyBranchType, ArmyBranch::kUnset);
  EXPECT_EQ(PlayerStats::Instance->Kills, 0);
  EXPECT_EQ(SkillManager::Instance->Xp, 0);
  EXPECT_EQ(SkillManager::Instance->Aim, 0);
  EXPECT_EQ(SkillManager::Instance->Patriotism, -SkillManager::Instance->MaxSkillCap);
  EXPECT_EQ(ResManager::Instance->Wood, 0);
  // An impossible count is dropped to none rather than cut to some limit.
  EXPECT_EQ(BuildManager::Instance->SavedBuildCount, 0);
  EXPECT_EQ(game.SensitivityAim, 40);
  // NaN has no nearest value, so it gives 1 here, though the setting can go down to 0.5.
  EXPECT_EQ(game.SensitivityFlight, 1);
  EXPECT_EQ(game.TotalDeaths, 0);
}

TEST_F(SavingTest, ATraitorSavesHisOwnCampaignAndASandboxNone) {
  Begin(kFinnish);
  Save();
  EXPECT_FALSE(Use<Store>().Has("GameSavedCSA"));

  BeginCampaign(kFinnish);
  // He now fights for the Soviets, but the campaign is still the Finnish one, so the save must go
  // under the Finnish keys.
  GameManager::Instance->PlayerIsTraitor = GameManager::Instance->UnionFaction = true;
  Save();
  EXPECT_TRUE(Use<Store>().Has("GameSavedCSA"));
  for (const auto& [key, value] : Use<Store>().All()) EXPECT_FALSE(key.starts_with('U') || key.ends_with("USA")) << key;
}

TEST_F(SavingTest, ASaveThatFailsSaysSo) {
  // /dev/null is not a directory, so no file can be made beneath it, even by a user with full
  // rights.
  store_file_ = "/dev/null/store";
  BeginCampaign(kSoviet);
  Save();
  EXPECT_EQ(QuickTextUI::Instance->QuickTextDisplay->GetText(), "Saving failed!");
}

TEST_F(SavingTest, SettingsStayWithinTheirRangesAndOutliveTheRun) {
  OpenMenu();
  // More presses than any of the three ranges has steps, so each ends at its limit.
  for (int press = 0; press < 50; ++press) {
    StartMenuControl::Instance->StepSensitivityAim(1);
    StartMenuControl::Instance->StepSensitivityFlight(-1);
    StartMenuControl::Instance->StepStartSector(1);
  }
  StartMenuControl::Instance->SwitchJoystickMode();
  EXPECT_EQ(GameManager::Instance->StartSector, 8);

  // Save is not called in between, so the menu itself must have put the settings on the disk.
  OpenMenu();
  EXPECT_EQ(GameManager::Instance->SensitivityAim, 40);
  EXPECT_EQ(GameManager::Instance->SensitivityFlight, 0.5f);
  EXPECT_EQ(GameManager::Instance->JoystickMode, JoystickMode::kLegacy);
  EXPECT_FALSE(StartMenuControl::Instance->SensitivityAim.UpButton->IsEnabled());
}

TEST_F(SavingTest, OnlyAConfirmedNewCampaignTouchesTheSavedOne) {
  BeginCampaign(kFinnish);
  GameManager::Instance->TotalKills = 5;
  Save();
  OpenMenu();
  StartMenuControl& menu = *StartMenuControl::Instance;
  menu.SandboxButtonClick();
  menu.SideButtonClick(kFinnish);
  menu.BranchButtonClick(ArmyBranch::kAirForce);
  menu.ConfirmBranch();
  // The branch confirmed for a sandbox must not reach the saved campaign, which keeps its
  // infantry.
  EXPECT_EQ(Use<Store>().GetInt("CArmyBranchType"), static_cast<int>(ArmyBranch::kInfantry));
  menu.SwitchGameMode();
  EXPECT_TRUE(menu.Finnish.OverwriteWarning->IsShown());
  EXPECT_FALSE(menu.NewGameMenu->IsShown());

  EXPECT_EQ(GameManager::Instance->TotalKills, 5);
  // Clears the totals in memory as well as the store; otherwise the 5 kills would live on in the
  // running game.
  menu.DeleteAllSaveGames();
  EXPECT_EQ(GameManager::Instance->TotalKills, 0);
  EXPECT_TRUE(Use<Store>().All().empty());
}

}  // namespace
}  // namespace motti
