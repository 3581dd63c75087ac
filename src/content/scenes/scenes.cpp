#include "content/scenes/scenes.h"

#include "content/screens/theme.h"

namespace motti {
namespace {

void BuildSplash() {
  const theme::Piece screen = theme::NewScreen("Splash");
  screen.Block("Night", theme::kPage.WithAlpha(1));
  screen.Label("Title", {"MOTTI"}, {}, 160).Bold().As<Text>().Spacing = 0.2f;
  const theme::Piece about = screen.Page("About", {"Motti"}).Hidden().BackHides();
  about.Label("Line", {"A winter war"});
  const theme::Piece open = screen.Button("Open", {"About"}, ui::At(ui::kBottom, {280, 76}, {0, 120}));
  open.Shows(about).Hides(open);
  theme::Piece(*about->FindChild("AboutBack")).Shows(open);
}

}  // namespace

std::vector<Scene> GameScenes() { return {{"Splash", BuildSplash}}; }

}  // namespace motti
