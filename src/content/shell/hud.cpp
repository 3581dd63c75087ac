#include "content/shell/hud.h"

#include "content/scenes/battle.h"
#include "player/player_motor.h"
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

// Messages stand on faint plates, or pale letters are lost against the snow. They belong to the HUD, so that the
// verdict hides them with it rather than letting them show through its page, but not to its fighting part, which the
// open map hides.
constexpr float kMessagePlate = 0.7f;

void AddMessageLines(const Battle& battle) {
  const Piece hud = *battle.Hud->Parent();
  QuickTextUI& channel = battle.Managers.Add<QuickTextUI>();
  const Piece headline =
      hud.Label("Headline", {}, At(kTop, {560, 84}, {0, 130}), kHeadingType).Bold().Plated(kMessagePlate).Hidden();
  channel.QuickHeadlineTextDisplayUI = headline;
  channel.QuickHeadlineTextDisplay = headline;
  const Piece coloured =
      hud.Label("ColourLine", {}, At(kCentre, {420, 32}, {0, 92})).Coloured(kAmber).Plated(kMessagePlate).Hidden();
  channel.QuickTextColorDisplayUI = coloured;
  channel.QuickTextColorDisplay = coloured;
  const Piece plain = hud.Label("PlainLine", {}, At(kCentre, {420, 32}, {0, 126})).Plated(kMessagePlate).Hidden();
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
