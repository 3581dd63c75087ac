/*
 * Builds small screens from the theme's pieces and checks how they are laid out, without drawing a
 * frame. Crowded docks must give no flaws at several screen sizes, while deliberately bad screens
 * must each give the flaw they were made for. The layout is worked out again at each check, so a
 * changed display size or a hidden piece shows at once.
 */
#include "content/screens/theme.h"

#include <gtest/gtest.h>

#include "platform/input/display.h"
#include "platform/ui/inspect.h"
#include "platform/ui/internal/atlas.h"
#include "platform/ui/layout.h"

namespace motti::theme {
namespace {

TEST(Theme, FullDocksStayApartOnEveryScreen) {
  World world;
  const Piece hud = NewScreen("Hud");
  hud.Thumbstick(Hand::kLeft);
  hud.Thumbstick(Hand::kRight);
  hud.Tile("Fire", {"Fire"}, icons::kFire, kTrigger);
  for (const auto& [dock, tiles] :
       {std::pair{&kWeaponDock, 11}, {&kSquadDock, 16}, {&kStanceDock, 4}, {&kNearDock, 14}, {&kMenuDock, 8}}) {
    for (int i = 0; i < tiles; ++i) hud.Group("Panel").Tile("Tile", {"Зарядить"}, icons::kReload, Docked(*dock));
  }
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1080, 720), Vec2(1920, 1080), Vec2(2520, 1080)}) {
    // Only the display changes between passes: the same pieces have to fit each size without being
    // rebuilt.
    Use<Display>().Size = size;
    EXPECT_EQ(FindLayoutFlaws(), std::vector<std::string>()) << size.x;
  }
}

TEST(Theme, AHiddenTileGivesUpItsPlace) {
  World world;
  const Piece row = NewScreen("Hud").Row(At(kTopLeft, {400, 100}), kTopLeft);
  const Piece group = row.Group("Group");
  group.Tile("First", {}, icons::kMap);
  const Piece second = row.Tile("Second", {}, icons::kMap);
  // The second tile starts more than one kTouch along because the first takes up room; once the
  // group is hidden it must start at 0.
  EXPECT_GT(Find(LayOut(), second.Self())->Area.Min.x, kTouch);
  group->Hide();
  EXPECT_EQ(Find(LayOut(), second.Self())->Area.Min.x, 0);
}

TEST(Theme, TheLayoutCheckFindsEachFlaw) {
  // The builders are plain function pointers, so their lambdas can't capture anything and each
  // makes its screen from the `hud` alone.
  const std::pair<const char*, void (*)(Piece)> cases[] = {
      {"overlaps", [](Piece hud) { hud.Button("A", {}), hud.Button("B", {}); }},
      {"too small", [](Piece hud) { hud.Button("A", {}, Sized(200, 50)); }},
      {"off the screen",
       [](Piece hud) {
         hud.Button("A", {}, At(kTop, {200, 80}, {0, -10}));
       }},
      {"cut off", [](Piece hud) { hud.Label("A", {"Panssarintorjuntakivääri"}, Sized(60, 200)); }},
      {"no glyph", [](Piece hud) { hud.Label("A", {"冬"}); }},
      {"is blank", [](Piece hud) { hud.Label("A", {}); }},
      {"\"Left\" overlaps the text \"Right\"",
       [](Piece hud) {
         hud.Label("A", {"Right"}, Sized(300, 40));
         hud.Label("B", {"Left"}, Sized(300, 40));
       }},
      {"\"Over a button\" overlaps \"B\"",
       [](Piece hud) {
         hud.Label("A", {"Over a button"}, Sized(400, 40));
         hud.Button("B", {});
       }},
      {"spills out of \"Plate\"",
       [](Piece hud) {
         hud.Panel("Plate", Sized(100, 40)).Label("A", {"Much wider than its plate"}, At(kMiddleLeft, {400, 40}));
       }},
      {"the plate of \"B\" overlaps that of \"A\"", [](Piece hud) {
         // The boxes run from 10 to 310 and from 290 to 590, so the plates share 20 while the
         // words, set to opposite sides, stay apart.
         hud.Label("A", {"Left"}, At(kTopLeft, {300, 40}, {10, 10}), kBodyType, kMiddleLeft).Plated();
         hud.Label("B", {"Right"}, At(kTopLeft, {300, 40}, {290, 10}), kBodyType, kMiddleRight).Plated();
       }}};
  for (const auto& [flaw, build] : cases) {
    World world;
    build(NewScreen("Hud"));
    const std::vector<std::string> flaws = FindLayoutFlaws();
    // Exactly one flaw, so a case that also trips another check fails here. It stops the test too,
    // since flaws[0] needs an element.
    ASSERT_EQ(flaws.size(), 1u) << flaw;
    EXPECT_NE(flaws[0].find(flaw), std::string::npos) << flaws[0];
  }
}

TEST(Theme, EveryInkOfEveryPictureLeavesAMark) {
  Atlas atlas;
  for (const ui::Picture* picture : ui::Picture::All()) {
    for (const Ink& ink : picture->Inks) {
      // A grid 24 wide gives a scale of 2, so pictures are tried at 48 across whatever their grid.
      EXPECT_GT(atlas.Shape(ink, 48 / picture->Grid.x).Source.Size().x, 0) << picture->Name();
    }
  }
}

}  // namespace
}  // namespace motti::theme
