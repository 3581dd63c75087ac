// The way from the main page into a battle. The settings are in start_menu_settings.cpp.
#include "shell/start_menu_control.h"

#include "platform/input/display.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "player/skill_manager.h"
#include "shell/button_size_flip_flop.h"
#include "shell/campaign_keys.h"
#include "shell/campaign_record.h"
#include "shell/captions.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/load_screen_tips_ui.h"
#include "shell/messages.h"
#include "shell/music_manager.h"
#include "shell/save_manager.h"

namespace motti {
namespace {

// A row of the table below: what the sector page shows and which scene PlayButtonClick loads.
struct StartSector {
  const char* Name;
  const char* Region;  // null keeps the one before
  const char* Scene;
};

// StartSector counts from 1 and the rows from 0, so sector 5 is row 4, Raate Road, with the scene
// Suomussalmi. The first four sectors share one scene and are told apart by the number alone.
constexpr std::array<StartSector, 8> kStartSectors{{
    {"Summa", "Korvalan Line", "GameMain"},
    {"Galitsina", "Korvalan Line", "GameMain"},
    {"Muolajarvi", "Korvalan Line", "GameMain"},
    {"Perkjarvi", "Korvalan Line", "GameMain"},
    {"Raate Road", "Suomussalmi", "Suomussalmi"},
    {"Tolvajarvi", "Karelia", "Tolvajarvi"},
    {"Air War", nullptr, "TolvajarviAir"},
    {"Honkaniemi", nullptr, "Naykkijarvi"},
}};

}  // namespace

// Puts the campaign mode back and clears the sandbox choices of both sides: the troop figures go
// to 0, the terrain and weather amounts to kNormalAmount.
void StartMenuControl::ResetGameManager() {
  GameManager& game = *GameManager::Instance;
  game.GameMode = GameMode::kCampaign;
  for (const Side side : kBothSides) {
    game.SandboxTroopDifference(side) = game.SandboxSoldiers(side) = game.SandboxArtillery(side) = 0;
    game.SandboxTanks(side) = game.SandboxVehicles(side) = game.SandboxAirplanes(side) = 0;
  }
  game.SandboxTerrainWater = game.SandboxTerrainHills = game.SandboxTerrainTrees = GameManager::kNormalAmount;
  game.SandboxWeatherFactor = GameManager::kNormalAmount;
  game.SandboxTerrainType = TerrainType::kSteppe;
}

void StartMenuControl::StartGameButtonClick() { BeginNewGame(); }

// Sets the mode before the side is chosen, because SideButtonClick uses it to decide whether to
// warn about a saved campaign.
void StartMenuControl::SandboxButtonClick() {
  GameManager::Instance->GameMode = GameMode::kSandbox;
  BeginNewGame();
}

// The side is set first, since the save check and the branch page ask for PlayerSide. If a warning
// appears, the branch page waits for the Yes button.
void StartMenuControl::SideButtonClick(Side side) {
  GameManager& game = *GameManager::Instance;
  game.UnionFaction = side == Side::kSoviet;
  LoyaltySelectMenu->Hide();
  Turn(PagesOf(EnemyOf(side)).Emblem, PagesOf(side).Emblem);
  PagesOf(side).MenuScreen->Show();
  if (!WarnIfOverwriting()) OpenBranchPage();
  game.CheckUnlockedSectors();
  if (side == Side::kSoviet) Show(*EngineerTankCommanderText, "Tank Driver", "Водитель танка");
}

void StartMenuControl::OverwriteWarningNoButtonClick() {
  for (const Side side : kBothSides) PagesOf(side).OverwriteWarning->Hide();
  MainMenu->Show();
}

// Goes on to the page that the warning held back, and clears the stronghold marks of the old
// campaign. The marks change in the store here; ConfirmBranch later saves them to disk.
void StartMenuControl::OverwriteWarningYesButtonClick() {
  for (const Side side : kBothSides) PagesOf(side).OverwriteWarning->Hide();
  OpenBranchPage();
  SaveManager::Instance->ClearSavedBases();
}

// Stores the branch and makes the page agree with it. The highlighters act as a radio group in
// which entry i stands for enum value i + 1, so the order of the list must follow the enum.
void StartMenuControl::BranchButtonClick(ArmyBranch branch) {
  GameManager::Instance->ArmyBranchType = branch;
  StoreBranch();
  for (std::size_t i = 0; i < BranchHighlighters.size(); ++i)
    BranchHighlighters[i]->On = branch == static_cast<ArmyBranch>(i + 1);

  const bool air_force = branch == ArmyBranch::kAirForce;
  for (const Side side : kBothSides) {
    // The enemy's headers and logos are hidden in every case; of the player's own, either the army
    // header shows or the air force's header and logos.
    const bool own = side == PlayerSide();
    PagesOf(side).ArmyHeader->SetShown(own && !air_force);
    PagesOf(side).AirForceHeader->SetShown(own && air_force);
    PagesOf(side).AirForceLogos->SetShown(own && air_force);
  }
  // Five branches share the logo groups: sharpshooters use the infantry's and engineers the
  // cavalry's.
  InfantryLogos->SetShown(branch == ArmyBranch::kInfantry || branch == ArmyBranch::kSharpshooter);
  CavalryLogos->SetShown(branch == ArmyBranch::kEngineer);
  ArtilleryLogos->SetShown(branch == ArmyBranch::kArtillery);
}

// The branch is held by reference, so the default of infantry reaches GameManager before
// StoreBranch reads it.
void StartMenuControl::ConfirmBranch() {
  ArmyBranch& branch = GameManager::Instance->ArmyBranchType;
  if (branch == ArmyBranch::kUnset) branch = ArmyBranch::kInfantry;
  StoreBranch();
  Turn(ArmyBranchMenu, NewGameMenu);
  UpdateGameModeDisplay();
  // A step of 0 redraws the rank, whose name depends on whether the branch just confirmed is the
  // air force.
  StepRank(0);
  SaveToDisk();
}

// The names stand in the order of Difficulty's values 0 to 3. The clamp stops at the ends: Elite +
// 1 stays Elite, and Easy - 1 stays Easy.
void StartMenuControl::StepMode(int step) {
  constexpr std::array<std::pair<const char*, const char*>, 4> kNames{
      {{"Easy", "Легко"}, {"Normal", "Обычный"}, {"Hard", "Жесткий"}, {"Elite", "Ветеран"}}};
  const int mode = std::clamp(static_cast<int>(GameManager::Instance->Mode) + step, 0, 3);
  GameManager::Instance->Mode = static_cast<Difficulty>(mode);
  Show(*ModeDisplay, kNames[mode].first, kNames[mode].second);
}

void StartMenuControl::SwitchGameMode() {
  GameManager& game = *GameManager::Instance;
  game.GameMode = game.IsCampaign() ? GameMode::kSandbox : GameMode::kCampaign;
  UpdateGameModeDisplay();
  // A sandbox start was not warned about a saved campaign, so a switch to campaign mode has to ask
  // now.
  if (WarnIfOverwriting()) NewGameMenu->Hide();
}

void StartMenuControl::StepStartYear(int step) {
  int& year = GameManager::Instance->StartYear;
  // The fourth argument is the last year allowed: from 1864 a step up gives 1865, which turns the
  // up button off and comes back as 1864.
  year = Limit(StartYear, year + step, 1860, 1864);
  StartYear.Display->SetText(std::to_string(year));
}

void StartMenuControl::StepStartSector(int step) {
  int& number = GameManager::Instance->StartSector;
  number += step;
  // Both sides' pages are kept in step, whichever is on view. The first pass already brings the
  // number into range: 8 + 1 = 9 becomes 8, and the second pass starts from 8.
  for (const Side side : kBothSides) {
    const SidePages& pages = PagesOf(side);
    number = Limit(pages.StartSector, number, 1, kStartSectors.size());
    const StartSector& sector = kStartSectors[number - 1];
    pages.StartSector.Display->SetText(sector.Name);
    // A sector without a region leaves the text alone, so stepping up from Tolvajarvi to Air War
    // still shows Karelia.
    if (sector.Region) pages.StartRegionNameDisplay->SetText(sector.Region);
    for (int i = 0; i < pages.SectorSelectTex.Count(); ++i) pages.SectorSelectTex[i]->SetShown(i == number - 1);
  }
}

// Also run with a step of 0 to redraw, because pilots have rank names of their own.
void StartMenuControl::StepRank(int step) {
  int& rank = GameManager::Instance->RankDebug;
  rank = Limit(RankDebug, rank + step, 0, GameManager::kHighestRank);
  const bool pilot = GameManager::Instance->ArmyBranchType == ArmyBranch::kAirForce;
  RankDebug.Display->SetText(SkillManager::NameOfRank(rank, pilot));
}

void StartMenuControl::JoinArmyButtonClick() {
  // A campaign needs no sandbox settings and goes straight to loading. It shares
  // SandboxPlayButtonClick, so both modes start in the scene SandboxMain.
  GameManager::Instance->IsCampaign() ? SandboxPlayButtonClick() : SandboxMenu->Show();
  NewGameMenuMain->Hide();
}

void StartMenuControl::SandboxPlayButtonClick() {
  SandboxMenu->Hide();
  ShowLoadingScreen(PlayerSide());
  LoadScene("SandboxMain");
}

// Needs a sector from 1 to 8, which StepStartSector keeps; at() throws for a row outside the
// table. The sector is stored and saved before the scene changes.
void StartMenuControl::PlayButtonClick() {
  const int sector = GameManager::Instance->StartSector;
  ShowLoadingScreen(PlayerSide());
  Use<Store>().SetInt(CampaignKey(PlayerSide(), "StartSector"), sector);
  SaveToDisk();
  LoadScene(kStartSectors.at(sector - 1).Scene);
}

void StartMenuControl::LoadGameButtonClick() {
  // With no saved campaign on either side the click does nothing.
  if (std::ranges::none_of(kBothSides, HasSavedCampaign)) return;
  Turn(MainMenu, LoadGameMenu);
  LoadManager::Instance->UpdateLoadGameMenu();
}

// Raises LoadingGame, which makes StartManager load the campaign once the battle scene starts. The
// side must be set here too, since this way skips the side page.
void StartMenuControl::LoadSavedGameButtonClick(Side side) {
  GameManager& game = *GameManager::Instance;
  LoadManager::Instance->LoadingGame = true;
  game.UnionFaction = side == Side::kSoviet;
  const int mission = Use<Store>().GetInt(CampaignKey(side, "MissionCurrent"));
  // Keeps a stored number within the mission list: with 12 missions, 15 becomes 11 and -1 becomes
  // 0. The list must not be empty, or the upper bound would lie below the lower.
  game.MissionCurrent = std::clamp(mission, 0, game.MissionTerrainType.Count() - 1);

  LoadGameMenu->Hide();
  ShowLoadingScreen(Side::kNone);
  SetCaption(*LoadScreenTipText, {"Tip: {}", "Совет: {}", "Consejo: {}", "Tipp: {}", "Vinkki: {}"},
             random::Pick(LoadScreenTipsUI::Instance->Tips));
  LoadScene("SandboxMain");
}

void StartMenuControl::LoadGameMenuBackButton() { Turn(LoadGameMenu, MainMenu); }

void StartMenuControl::QuitApplication() { World::Current().Quit(); }

// Sets the notice both ways, so a save that succeeds takes down the notice of one that failed.
void StartMenuControl::SaveToDisk() { SaveFailedNotice->SetShown(!Use<Store>().Save()); }

void StartMenuControl::Started() {
  const GameManager& game = *GameManager::Instance;
  for (const Side side : kBothSides) {
    // In a transfer the page for choosing a sector opens at once, for the player's side alone.
    if (game.TransferMenuActivate) PagesOf(side).SelectStartSectorMenu->SetShown(side == game.PlayerSide());
    if (game.IsRussian()) PagesOf(side).GoToFrontButton->SetText("Иди на передовую!");
  }
  // Steps of 0 bring each stored value into range and fill its display and buttons before the
  // first click.
  StepStartYear(0);
  StepStartSector(0);
  StepMode(0);
  StepRank(0);
  UpdateSettingsDisplays();
  VersionText->SetText(fmt::format("V{}", ApplicationVersion()));
  if (Use<Store>().TakeSetAsideNotice()) SetAsideNotice->Show();
}

void StartMenuControl::Turn(Ref<Object> from, Ref<Object> to) {
  from->Hide();
  to->Show();
}

// Sets the buttons from the value as it came in, then clamps it. For a range of 1 to 8, a 9
// enables down, disables up and returns 8. At either end the button that would lead outside is
// off.
int StartMenuControl::Limit(const Stepper& stepper, int value, int least, int most) {
  stepper.DownButton->SetEnabled(value > least);
  stepper.UpButton->SetEnabled(value < most);
  return std::clamp(value, least, most);
}

// In a language other than English or Russian the display keeps the wording it already has.
void StartMenuControl::Show(Text& display, std::string_view english, std::string_view russian) {
  if (RulesWritePlayerLanguage()) display.SetText(InPlayerLanguage(english, russian));
}

// Lowers LoadingGame in case a load was chosen before; StartManager would otherwise treat the new
// game as a saved one.
void StartMenuControl::BeginNewGame() {
  LoadManager::Instance->LoadingGame = false;
  GameManager::Instance->MissionCurrent = 0;
  Turn(MainMenu, LoyaltySelectMenu);
}

// Returns true when it has put up the warning, and the caller must then hold back its next page. A
// sandbox battle gets no warning.
bool StartMenuControl::WarnIfOverwriting() {
  if (!GameManager::Instance->IsCampaign() || !HasSavedCampaign(PlayerSide())) return false;
  PagesOf(PlayerSide()).OverwriteWarning->Show();
  return true;
}

void StartMenuControl::OpenBranchPage() {
  const Side own = PlayerSide();
  ArmyBranchMenu->Show();
  Turn(PagesOf(EnemyOf(own)).ArmyHeader, PagesOf(own).ArmyHeader);
  Turn(PagesOf(EnemyOf(own)).ArmyBranchFlags, PagesOf(own).ArmyBranchFlags);
  // A branch chosen earlier may have left an air force header on view.
  for (const Side side : kBothSides) PagesOf(side).AirForceHeader->Hide();
  // Changes the tune only if the other side's was started last, so the player's own is not begun
  // again from the start.
  if (MusicManager::Instance->MusicPlaying(EnemyOf(own))) MusicManager::Instance->FactionMusic(own);
}

// A sandbox battle must not change the branch of a saved campaign.
void StartMenuControl::StoreBranch() const {
  const GameManager& game = *GameManager::Instance;
  if (game.IsCampaign())
    Use<Store>().SetInt(CampaignKey(game.PlayerSide(), "ArmyBranchType"), static_cast<int>(game.ArmyBranchType));
}

void StartMenuControl::UpdateGameModeDisplay() const {
  GameManager::Instance->IsCampaign() ? Show(*GameModeDisplay, "Campaign", "Кампания")
                                      : Show(*GameModeDisplay, "Sandbox", "Свой бой");
}

// With no side's introduction it shows a tip.
void StartMenuControl::ShowLoadingScreen(Side intro) {
  Turn(NewGameMenu, LoadingIntroScreen);
  LoadScreenTipText->Self().SetShown(intro == Side::kNone);
  // With kNone neither side matches, so both introductions are hidden and the tip stands alone.
  for (const Side side : kBothSides) PagesOf(side).LoadingIntroText->SetShown(side == intro);
}

}  // namespace motti
