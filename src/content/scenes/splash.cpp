// The first scene. It makes the managers that outlive all the others.
#include "content/campaign/campaign.h"
#include "content/ground/ground_covers.h"
#include "content/models/trees.h"
#include "content/scenes/scenes.h"
#include "content/scenes/sound_services.h"
#include "content/screens/theme.h"
#include "shell/game_manager.h"
#include "shell/load_manager.h"
#include "shell/save_manager.h"
#include "shell/splash_screen_control.h"

namespace motti {
namespace {

// The covers, the grass and the trees are handed over by address, so the record points at shared
// definitions and holds no models of its own.
void AddGameRecord() {
  GameManager& game = NewObject("GameManager").Add<GameManager>();
  game.MissionTerrainType = MissionTerrainTypes();
  game.Snow = &covers::kSnow;
  game.Steppe = &covers::kSteppe;
  game.Grassland = &covers::kGrassland;
  game.Grass = &models::kGrassTuft;
  game.GrassGreenColor = Colour::Hex(0xe8dc9a);
  game.GrassDryColor = Colour::Hex(0xffd98c);
  game.PineTreeGreen = &trees::kPine;
  game.PineTreeTallGreen = &trees::kTallPine;
  game.PineTreeSnow = &trees::kSnowyPine;
  game.PineTreeTallSnow = &trees::kSnowyTallPine;
}

}  // namespace

// The game record is made first and the screen control last, and components start in that order,
// so the control starts when the record and the managers are already there.
void BuildSplash() {
  AddGameRecord();
  NewObject("LoadManager").Add<LoadManager>();
  NewObject("SaveManager").Add<SaveManager>();
  // Made this early, the music manager is found by the AddMusic calls of later scenes, which then
  // do nothing.
  AddMusic();

  const theme::Piece screen = theme::NewScreen("Splash");
  screen.Block("Night", theme::kPage.WithAlpha(1));
  screen.Label("Title", {"MOTTI"}, {}, 160).Bold().As<Text>().Spacing = 0.2f;
  screen->Add<SplashScreenControl>();
}

}  // namespace motti
