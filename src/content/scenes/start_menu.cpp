// The start menu.
#include "content/scenes/scenes.h"
#include "content/scenes/sound_services.h"
#include "content/screens/theme.h"
#include "shell/game_manager.h"
#include "shell/start_menu_control.h"

namespace motti {

using namespace theme;

void BuildStartMenu() {
  AddMenuSound();
  const Piece screen = NewScreen("StartMenu");
  StartMenuControl& menu = screen->Add<StartMenuControl>();
  screen.Block("Night", kPage.WithAlpha(1));

  const Piece main = screen.Column();
  menu.MainMenu = main;
  main.Label("Title", {"MOTTI"}, Sized(800, 200), 160).Bold().As<Text>().Spacing = 0.2f;
  main.Button("NewCampaign", {"New campaign"}, icons::kPlay).Accented().Click(&StartMenuControl::StartGameButtonClick);
  main.Button("Quit", {"Quit"}, icons::kExit).Click(&StartMenuControl::QuitApplication);

  const Piece sides = screen.Page("Side", {"Choose your side"}).Hidden();
  menu.LoyaltySelectMenu = sides;
  sides.Button("Finland", {"Finland"}, icons::kFinnishFlag).Click(&StartMenuControl::ChooseSide, Side::kFinnish);
  sides.Button("SovietUnion", {"Soviet Union"}, icons::kSovietFlag).Click(&StartMenuControl::ChooseSide, Side::kSoviet);

  const Piece branches = screen.Page("Branch", {"Choose your branch"}).Hidden();
  menu.ArmyBranchMenu = branches;
  branches.Button("Infantry", {"Infantry"}).Click(&StartMenuControl::ChooseBranch, ArmyBranch::kInfantry);
  branches.Button("Artillery", {"Artillery"}).Click(&StartMenuControl::ChooseBranch, ArmyBranch::kArtillery);
  branches.Button("ConfirmBranch", {"To the front"}).Accented().Click(&StartMenuControl::ConfirmBranch);

  menu.LoadingIntroScreen = screen.Page("Loading", {"Loading..."}).Hidden();
}

}  // namespace motti
