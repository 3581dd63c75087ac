// The bar that shows how the battle stands, and the screens of its verdict.
#include "campaign/win_manager.h"
#include "campaign/win_ui.h"
#include "content/campaign/panels.h"
#include "content/scenes/battle.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// Both verdict pages have this size and the statistics sheet takes its width from it, so the
// columns and the medal in that sheet must keep fitting 860 units.
constexpr Vec2 kPageSize{860, 540};

// The value grows in the Soviets' favour, so their red fills the bar from the left.
void AddTally(const Battle& battle, WinManager& judge) {
  GameMainUI& ui = battle.Ui;
  const Piece tally = battle.Hud.Panel("Tally", In(kStatusDock, {300, 56}, -100));
  // The half turn at the end of this function moves the start of the fill to the right edge, where
  // the Soviet flag stands. Swapping the two colours without also changing that turn would put
  // each colour on the other side's flag.
  judge.WinLooseBar = tally.Bar("WinBar", Band(8, 40, 14), kSovietRed, kFinnishBlue);
  const Vec2 flag{30, 22};
  tally.Icon("FinnishFlag", icons::kFinnishFlag, At(kTopLeft, flag, {14, 10}));
  tally.Icon("SovietFlag", icons::kSovietFlag, At(kTopRight, flag, {14, 10}));
  // These labels start without words. Their text is set later through the references stored in
  // GameMainUI.
  ui.StrongholdCountCSA = tally.Label("StrongholdCountCSA", {}, At(kTopLeft, {36, 34}, {46, 4})).Bold();
  ui.StrongholdCountUSA = tally.Label("StrongholdCountUSA", {}, At(kTopRight, {36, 34}, {46, 4})).Bold();
  ui.Dollars = tally.Label("Forces", {}, At(kTop, {120, 34}, {0, 4})).Coloured(kFaintInk);
  // Drawn turned about, the Finns' blue lies on the side of their flag.
  judge.WinLooseBar->Self().SetLocalAngles({0, 0, 180});
}

// Builds one hidden page and leaves a reference to it in screen, so that it can be shown later. It
// returns only the button row, as the callers add nothing else to the page.
Piece AddVerdictPage(const Battle& battle, std::string_view name, Words title, Ref<Object>& screen) {
  const Piece page = battle.Pages.Page(name, title, kPageSize).Unstacked().Hidden();
  screen = page;
  return page.Row(Span({0, 0.8f}, kBottomRight));
}

void AddStatistics(const Piece& sheet, WinUI::Screens& screens) {
  // Steps of 160 by 56 leave gaps of 10 and 4 between cells of 150 by 52. Column 2 of row 3 starts
  // at 360, 168 and ends at 510, 220. That is inside the sheet's height of 260 and short of the
  // medal, which begins at 860 - 40 - 240 = 580.
  const auto cell = [](int column, int row) { return At(kTopLeft, {150, 52}, {40 + column * 160.0f, row * 56.0f}); };
  sheet.Label("Losses", {"Our losses", "Наши потери", "Bajas propias", "Eigene Verluste", "Omat tappiot"}, cell(1, 0))
      .Coloured(kFaintInk);
  sheet
      .Label("Kills", {"Enemy losses", "Потери врага", "Bajas enemigas", "Feindverluste", "Vihollisen tappiot"},
             cell(2, 0))
      .Coloured(kFaintInk);
  int row = 0;
  // The arm's label must come first: its ++row moves to the next line, and the other two labels
  // reuse that number. Row 0 holds the captions, so the first call fills row 1.
  const auto add_row = [&](Words arm, Ref<Text>& losses, Ref<Text>& kills) {
    sheet.Label("Arm", arm, cell(0, ++row), kBodyType, kMiddleLeft);
    losses = sheet.Label("Lost", {}, cell(1, row), kHeadingType).Bold();
    kills = sheet.Label("Killed", {}, cell(2, row), kHeadingType).Bold().Coloured(kAmber);
  };
  add_row({"Infantry", "Пехота", "Infantería", "Infanterie", "Jalkaväki"}, screens.InfantryLosses,
          screens.InfantryKills);
  add_row({"Gunners, air", "Артиллерия, ВВС", "Artillería, aire", "Artillerie, Luft", "Tykistö, ilma"},
          screens.ArtilleryLosses, screens.ArtilleryKills);
  add_row({"Riders, tanks", "Конница, танки", "Jinetes, tanques", "Reiter, Panzer", "Ratsut, panssarit"},
          screens.CavalryLosses, screens.CavalryKills);
}

void AddMedals(const Piece& sheet, WinUI::Screens& screens, Side side) {
  const auto add = [&](std::string_view name, Words caption, Colour metal) {
    // The three medals share one place and start hidden, so showing two at once would draw them
    // over each other.
    const Piece medal = sheet.Area(name, At(kTopRight, {240, 240}, {40, 0})).Hidden();
    medal.Icon("Medal", side == Side::kFinnish ? icons::kCrossMedal : icons::kMedal, Inset(30, 0, 30, 50), metal);
    medal.Label("Grade", caption, At(kBottom, {240, 40}));
    return medal;
  };
  screens.MedalGold = add("Gold", {"Gold medal", "Золотая медаль", "Medalla de oro", "Goldmedaille", "Kultamitali"},
                          Colour::Hex(0xf0c24b));
  screens.MedalSilver =
      add("Silver", {"Silver medal", "Серебряная медаль", "Medalla de plata", "Silbermedaille", "Hopeamitali"},
          Colour::Hex(0xcfd6dd));
  screens.MedalBronze =
      add("Bronze", {"Bronze medal", "Бронзовая медаль", "Medalla de bronce", "Bronzemedaille", "Pronssimitali"},
          Colour::Hex(0xc0814d));
}

void AddScreens(const Battle& battle, WinUI::Screens& screens, Side side) {
  const Piece won = AddVerdictPage(battle, "Victory", {"Victory!", "Победа!", "¡Victoria!", "Sieg!", "Voitto!"},
                                   screens.VictoryScreen);
  won.Button("KeepPlaying", {"Keep playing", "Продолжить бой", "Seguir jugando", "Weiterspielen", "Jatka peliä"})
      .Click(&WinUI::KeepPlayingButtonCLick);
  won.Button("NextSector",
             {"Next sector", "Следующий сектор", "Sector siguiente", "Nächster Abschnitt", "Seuraava lohko"},
             icons::kNext)
      .Accented()
      .Click(&WinUI::NewSectorButtonCLick);

  const Piece lost = AddVerdictPage(battle, "Loss",
                                    {"The sector is lost", "Сектор потерян", "El sector está perdido",
                                     "Der Abschnitt ist verloren", "Lohko on menetetty"},
                                    screens.LossScreen);
  // This button alone goes to GameMainUI; the other three on the two pages call WinUI.
  lost.Button("GiveUp", {"Quit to menu", "Выйти в меню", "Salir al menú", "Zum Menü", "Valikkoon"}, icons::kExit)
      .Click(&GameMainUI::QuitToMenuButtonClick);
  lost.Button("Retry", {"Try again", "Ещё раз", "Reintentar", "Noch einmal", "Yritä uudelleen"}, icons::kReload)
      .Accented()
      .Click(&WinUI::RetryButtonCLick);

  // It comes a second later, over either page.
  const Piece sheet = battle.Pages.Area("WinLossScreen", At(kCentre, {kPageSize.x, 260}, {0, -10})).Hidden();
  // One sheet serves victory and loss alike, so it stands apart from both pages and is shown
  // through its own reference.
  screens.WinLossScreen = sheet;
  AddStatistics(sheet, screens);
  AddMedals(sheet, screens, side);
}

}  // namespace

void AddJudge(const Battle& battle) {
  AddTally(battle, battle.Managers.Add<WinManager>());
  WinUI& verdict = battle.Managers.Add<WinUI>();
  // Both sides get a full set under the same object names, so the references in Screens are what
  // tells them apart. The sets differ only in the medals' icon.
  for (const Side side : kBothSides) AddScreens(battle, verdict.ScreensOf(side), side);
}

}  // namespace motti
