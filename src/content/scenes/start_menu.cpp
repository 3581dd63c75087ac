// The start menu, of which there is one scene for each language.
#include "content/menu/menu.h"
#include "content/scenes/scenes.h"
#include "content/scenes/sound_services.h"
#include "content/screens/live.h"
#include "platform/input/display.h"
#include "shell/academy_ui.h"
#include "shell/campaign_record.h"
#include "shell/game_manager.h"
#include "shell/language_menu_control.h"

namespace motti {
namespace {

using namespace theme;
using Menu = StartMenuControl;

// Every text in this menu that is translated gives its words in one fixed order: English, Russian,
// Spanish, German, Finnish. A new button must keep to it, or a menu will show the wrong language.
void AddMainButtons(const Piece& column) {
  constexpr Place kButton = Sized(380, kTouch);
  column
      .Button("NewCampaign", {"New campaign", "Новая кампания", "Nueva campaña", "Neuer Feldzug", "Uusi sotaretki"},
              icons::kPlay, kButton)
      .Accented()
      .Click(&Menu::StartGameButtonClick);
  const Piece load =
      column
          .Button("LoadCampaign", {"Continue", "Продолжить", "Continuar", "Fortsetzen", "Jatka"}, icons::kLoad, kButton)
          .Click(&Menu::LoadGameButtonClick);
  // One saved campaign on either side is enough to enable the button. The lambda takes its own
  // copy of the piece, since the local one is gone when this function returns.
  Keep(load, [load] { load.As<Button>().SetEnabled(std::ranges::any_of(kBothSides, HasSavedCampaign)); });
  column
      .Button("Sandbox", {"Sandbox battle", "Свой бой", "Batalla libre", "Freies Gefecht", "Vapaa taistelu"},
              icons::kMap, kButton)
      .Click(&Menu::SandboxButtonClick);
  // The one button of this column whose click goes to AcademyUI and not to the start menu's own
  // control.
  column.Button("Academy", {"Academy", "Академия", "Academia", "Akademie", "Sotakoulu"}, icons::kBook, kButton)
      .Click(&AcademyUI::AcademyButtonClick);
  column
      .Button("OpenSettings", {"Settings", "Настройки", "Ajustes", "Einstellungen", "Asetukset"}, icons::kSettings,
              kButton)
      .Click(&Menu::SettingsButtonClick);
}

// Asks before the game closes.
Piece AddQuitPage(const Piece& screen, Ref<Object> main) {
  // The main page is passed along because the Quit tile hides it before this question shows:
  // whoever chooses to stay needs it back.
  return AddQuestion(
      screen, "QuitQuestion",
      {"Quit the game?", "Выйти из игры?", "¿Salir del juego?", "Spiel beenden?", "Lopetetaanko peli?"},
      {"Nothing is lost: your campaigns and settings are kept.", "Ничего не пропадёт: кампании и настройки сохранены.",
       "No se pierde nada: tus campañas y ajustes se guardan.",
       "Nichts geht verloren: Feldzüge und Einstellungen bleiben.",
       "Mitään ei menetetä: sotaretket ja asetukset säilyvät."},
      main, {"Stay", {"Stay", "Остаться", "Quedarse", "Bleiben", "Jatka peliä"}, icons::kBack},
      {"QuitGame", {"Quit", "Выйти", "Salir", "Beenden", "Lopeta"}, icons::kExit}, Call(&Menu::QuitApplication));
}

// Takes the language and quit pages ready made, because its tiles must know what to show when they
// hide this page.
void AddMainPage(const Piece& page, Menu& menu, Ref<Object> languages, Ref<Object> quit) {
  // Darkens the left 62 percent of the page and fades out from the left edge, so the words stay
  // readable while the backdrop shows on the right.
  page.Area("Shade", Span(kTopLeft, {0.62f, 1}))
      .Overlay("Shade", Image::Form::kFade, kPage.WithAlpha(0.85f))
      .As<Image>()
      .FadeFrom = kMiddleLeft;
  const Piece left = page.Area("Left", At(kMiddleLeft, {480, 660}, {56, 0}));
  left.Label("Title", {"MOTTI"}, Band(160), 150, kMiddleLeft).Bold().As<Text>().Spacing = 0.1f;
  left.Label("Subtitle",
             {"One soldier's Winter War", "Зимняя война одного солдата", "La Guerra de Invierno de un soldado",
              "Der Winterkrieg eines Soldaten", "Yhden sotilaan talvisota"},
             Band(40, 150, 6), 30, kMiddleLeft)
      .Coloured(kAmber);
  // The inset of 216 keeps the buttons below the title and the subtitle; a taller heading needs a
  // larger one.
  AddMainButtons(left.Column(Inset(6, 216, 0, 0), kTopLeft, 10));

  // Three tiles of 112 take 336 of the 380 units of width and leave 44 for the gaps. A fourth
  // would need 448 and so a wider row.
  const Piece corner = page.Row(At(kBottomRight, {380, 96}, {24, 24}), kBottomRight);
  constexpr Place kTile = Sized(112, 92);
  // Hiding this page and showing the other belong together: without the first the two would lie
  // over each other, without the second the screen would be left with no page.
  corner.Tile("ChooseLanguage", {"Language", "Язык", "Idioma", "Sprache", "Kieli"}, icons::kGlobe, kTile)
      .Hides(page)
      .Shows(languages);
  corner
      .Tile("HallOfFame", {"Hall of fame", "Зал славы", "Honores", "Ruhmeshalle", "Kunniataulu"}, icons::kMedal, kTile)
      .Click(&Menu::HoFButtonClick);
  corner.Tile("Quit", {"Quit", "Выход", "Salir", "Beenden", "Lopeta"}, icons::kExit, kTile).Hides(page).Shows(quit);
  // Made without text and handed to the menu control, which holds it as VersionText.
  menu.VersionText = page.Label("Version", {}, At(kTopRight, {120, 28}, {16, 10}), kSmallType, kMiddleRight);
}

// Stands over the menu once, in the first menu after a damaged save was set aside.
void AddSetAsideNotice(const Piece& screen, Menu& menu) {
  // Built hidden in every menu, so that showing it later takes no more than the reference stored
  // in SetAsideNotice.
  const Piece page = screen
                         .Page("SetAside",
                               {"Unreadable save", "Сохранение повреждено", "Partida dañada", "Spielstand beschädigt",
                                "Tallennus vioittunut"},
                               {760, 380})
                         .Hidden();
  menu.SetAsideNotice = page;
  page.Label("SetAsideText",
             {"The saved game could not be read. It has been kept aside, and a fresh game begins.",
              "Сохранение не удалось прочитать. Оно отложено в сторону, и игра начинается заново.",
              "No se pudo leer la partida guardada. Se ha guardado aparte y empieza una partida nueva.",
              "Der Spielstand ließ sich nicht lesen. Er wurde beiseitegelegt, und ein neues Spiel beginnt.",
              "Tallennusta ei voitu lukea. Se on pantu talteen erikseen, ja peli alkaa alusta."},
             Sized(700, 130), 30);
  // Escape does the same as a tap on the button, and both only hide the page.
  page.Button("SetAsideOk", {"OK", "Понятно", "De acuerdo", "Verstanden", "Selvä"}, icons::kTick)
      .Accented()
      .Hides(page)
      .Key("escape");
}

}  // namespace

// The control is added before any page, since most of the page builders below take it to store
// their pieces in it or to wire themselves to it. The display language is one less than the number
// of the enum value, so the enum and the order of the translated texts must change together.
void BuildStartMenu(Language language) {
  AddMenuSound();
  AddBackdrop();
  const Piece screen = NewScreen("StartMenu");
  // Each menu keeps to its own language, whatever the settings say meanwhile.
  Use<Display>().Language = [=] { return static_cast<int>(language) - 1; };
  Menu& menu = screen->Add<Menu>();
  menu.StartMenuSceneLanguageVersion = language;

  const Piece main = screen.Group("MainMenu");
  menu.MainMenu = main;
  // Both inner pages exist before AddMainPage runs, but C++ does not fix which of the two is built
  // first, so neither may depend on the other. The quit page needs the main group, which is why
  // that is made above.
  AddMainPage(main, menu, AddLanguagePage(screen, menu), AddQuitPage(screen, main));
  // A fresh menu forgets the half-made choices, in the game record and on the pages alike.
  AddEnlistment(screen, menu, [=] { LoadScene(LanguageMenuControl::SceneOf(language)); });
  AddLoadPage(screen, menu);
  AddSettings(screen, menu);
  AddHallOfFame(screen, menu);
  AddAcademy(screen);
  AddLoadingScreen(screen, menu);
  // Stays hidden at the bottom edge; the control keeps the reference, so it can bring the warning
  // up from whichever page is open.
  menu.SaveFailedNotice = screen
                              .Readout("SaveFailed",
                                       {"Saving failed!", "Не удалось сохранить!", "¡No se pudo guardar!",
                                        "Speichern fehlgeschlagen!", "Tallennus epäonnistui!"},
                                       At(kBottom, {320, 32}, {0, 4}))
                              .Coloured(kSovietRed)
                              .Hidden();
  // Added last, after all the pages and the loading screen, as it has to stand over them.
  AddSetAsideNotice(screen, menu);
}

}  // namespace motti
