#include "content/shell/hud.h"

#include "content/scenes/battle.h"
#include "content/screens/live.h"
#include "content/screens/shown_while.h"
#include "player/player_motor.h"
#include "shell/fade_black.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

using namespace theme;

void AddVitals(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Piece vitals = battle.Hud.Panel("Vitals", kVitals);
  ui.Rank = vitals.Label("Rank", {}, At(kTopLeft, {210, 32}, {14, 4}), kBodyType, kMiddleLeft).Bold();
  ui.Xp = vitals.Label("Xp", {}, At(kTopRight, {100, 32}, {14, 4}), kSmallType, kMiddleRight).Coloured(kAmber);
  ui.Health = vitals.Label("Health", {}, At(kTopLeft, {190, 26}, {14, 32}), kBodyType, kMiddleLeft);
  ui.Temperature = vitals.Label("Temperature", {}, At(kTopRight, {120, 26}, {14, 32}), kSmallType, kMiddleRight);
  ui.ArmyBranch =
      vitals.Label("ArmyBranch", {}, At(kBottomLeft, {300, 24}, {14, 3}), kSmallType, kMiddleLeft).Coloured(kFaintInk);
}

// Messages stand on faint plates, or pale letters are lost against the snow.
constexpr float kMessagePlate = 0.7f;

// The page that the player has open below `layer`, if any: a shown widget that blocks presses. The fade is none,
// though it blocks them while he is out cold. Asked every frame of the whole HUD, most of which is labels that hold
// nothing and block nothing.
const Object* OpenPage(const Object& layer) {
  for (const Object* child : layer.Children()) {
    if (!child->IsShown()) continue;
    const Ref<Widget> widget = child->Get<Widget>();
    const bool blocks = widget && widget->BlocksPresses;
    if ((!blocks && child->Children().empty()) || child->Get<FadeBlack>()) continue;
    if (blocks) return child;
    if (const Object* page = OpenPage(*child)) return page;
  }
  return nullptr;
}

// Over the fade, so that the player reads why the screen went black, and over the pages, so that he reads what they
// answer him; but hidden with the HUD, so that the verdict hides them too. Opening a page clears what was said before.
void AddMessageLines(const Battle& battle) {
  const Piece lines = battle.Notices;
  // The whole HUD, not only its fighting part, which the open map hides while its messages still speak.
  const Piece game_ui = *battle.Hud->Parent();
  Keep(lines, [lines = Ref<Object>(lines), hud = Ref<Object>(game_ui), pages = Ref<Object>(battle.Pages),
               last_page = static_cast<const Object*>(nullptr)]() mutable {
    const Object* page = OpenPage(*hud);
    if (!page) page = OpenPage(*pages);
    if (page && page != last_page) {
      for (Object* line : lines->Children()) line->Hide();
    }
    last_page = page;
  });
  ShowWhile(lines.Self(), [hud = Ref<Object>(game_ui)] { return hud->IsShown(); });
  QuickTextUI& channel = battle.Managers.Add<QuickTextUI>();
  const Piece headline = lines.Label("Headline", {}, At(kTop, {560, 84}, {0, kHeadlineTop}), kHeadingType)
                             .Bold()
                             .Plated(kMessagePlate)
                             .Hidden();
  channel.QuickHeadlineTextDisplayUI = headline;
  channel.QuickHeadlineTextDisplay = headline;
  // The two lines stand low, clear of the middle third and above what is near.
  const Piece coloured =
      lines.Label("ColourLine", {}, At(kBottom, {420, 32}, {0, 132})).Coloured(kAmber).Plated(kMessagePlate).Hidden();
  channel.QuickTextColorDisplayUI = coloured;
  channel.QuickTextColorDisplay = coloured;
  const Piece plain = lines.Label("PlainLine", {}, At(kBottom, {420, 32}, {0, 96})).Plated(kMessagePlate).Hidden();
  channel.QuickTextDisplayUI = plain;
  channel.QuickTextDisplay = plain;
}

}  // namespace

void AddHud(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  ui.GameUI = battle.Hud->Parent();
  ui.RedDmgSplatter =
      battle.Veils.Overlay("Wound", Image::Form::kFrost, kSovietRed.Shaded(0.7f).WithAlpha(0.75f)).Hidden();
  battle.Hud.Thumbstick(Hand::kLeft);
  battle.Hud.Thumbstick(Hand::kRight).Click(&PlayerMotor::RightJoystickClick);
  AddVitals(battle);
  AddMessageLines(battle);
}

}  // namespace motti
