// The settings, the choice of language and the hall of fame.
#include "content/menu/menu.h"
#include "content/screens/live.h"
#include "shell/game_manager.h"
#include "shell/language_menu_control.h"

namespace motti {
namespace {

using namespace theme;
using Menu = StartMenuControl;

// Enough for two fields and a button. Pages that hold more pass their own height.
constexpr Vec2 kPageSize{640, 520};
// Both the caption of the stepper in the game settings and the title of the language page.
constexpr Words kLanguage{"Language", "Язык", "Idioma", "Sprache", "Kieli"};

// A page of the settings, and the button on `index` that opens it.
Piece AddSubPage(const Piece& group, const Piece& index, std::string_view name, Words title, const Picture& icon,
                 Vec2 size = kPageSize) {
  // The page comes first, because the button needs a reference to it. "Game" names the button and
  // "GamePage" the page, so the two can be told apart by name.
  const Piece page =
      group.Page(fmt::format("{}Page", name), title, size).Hidden().Back(&Menu::SettingsSubBackButtonClick);
  // One handler opens all the sub-pages; the bound reference tells it which. Calls to AddSubPage
  // therefore also set the order of the buttons on the index.
  index.Button(name, title, icon, kWideButton).Click(&Menu::OpenSettingsPage, Ref<Object>(page));
  return page;
}

// The question is a sibling of `page` inside the group, not its child. Were it a child, hiding the
// page would hide the question as well.
void AddDeleteButton(const Piece& group, const Piece& page) {
  // The page is passed as the asker, so back and both answers return to it. Deleting happens
  // through the second choice alone.
  const Piece question = AddQuestion(
      group, "Delete",
      {"Delete all saves?", "Удалить сохранения?", "¿Borrar las partidas?", "Spielstände löschen?",
       "Poistetaanko tallennukset?"},
      {"Both campaigns and the hall of fame will be lost.", "Обе кампании и зал славы будут стёрты.",
       "Se perderán ambas campañas y el salón de la fama.", "Beide Feldzüge und die Ruhmeshalle gehen verloren.",
       "Molemmat sotaretket ja kunniataulu menetetään."},
      page, {"KeepSaves", {"Keep them", "Оставить", "Conservar", "Behalten", "Säilytä"}, icons::kBack},
      {"ConfirmDelete", {"Delete", "Удалить", "Borrar", "Löschen", "Poista"}, icons::kSkull},
      Call(&Menu::DeleteAllSaveGames));
  page.Button("DeleteSaves",
              {"Delete all saves", "Удалить сохранения", "Borrar las partidas", "Spielstände löschen",
               "Poista tallennukset"},
              icons::kClose, kWideButton)
      .Hides(page)
      .Shows(question);
}

// Fields stand on the page in the order of these calls. The handles go into the menu, whose rules
// write the values.
void AddControls(const Piece& page, Menu& menu) {
  menu.SensitivityAim = AddStepper(
      AddField(page, {"How fast the view turns while you aim.", "Как быстро поворачивается взгляд при прицеливании.",
                      "Lo rápido que gira la vista al apuntar.", "Wie schnell sich der Blick beim Zielen dreht.",
                      "Kuinka nopeasti näkymä kääntyy tähdätessä."}),
      "Aim", {"Aiming speed", "Скорость прицеливания", "Velocidad al apuntar", "Zielgeschwindigkeit", "Tähtäysnopeus"},
      &Menu::StepSensitivityAim);
  menu.SensitivityFlight = AddStepper(
      AddField(page, {"How strongly an airplane answers the stick.", "Насколько резко самолёт слушается ручки.",
                      "Con qué fuerza responde el avión a la palanca.", "Wie stark das Flugzeug dem Stick folgt.",
                      "Kuinka herkästi kone tottelee sauvaa."}),
      "Flight", {"Flight controls", "Чувствительность в полёте", "Mandos de vuelo", "Flugsteuerung", "Lento-ohjaus"},
      &Menu::StepSensitivityFlight);
  // What comes back is the text of the value, not the button, so it can be stored and echoed
  // below.
  const Piece sticks = AddSwitch(
      AddField(page, {"Normal: the left stick steps aside. Legacy: it turns you while the right one rests.",
                      "Обычный: левый джойстик ведёт вбок. Наследие: он поворачивает, пока правый свободен.",
                      "Normal: la palanca izquierda te mueve de lado. Clásico: te gira mientras la derecha descansa.",
                      "Normal: Der linke Stick bewegt seitwärts. Klassisch: Er dreht, solange der rechte ruht.",
                      "Tavallinen: vasen sauva siirtää sivuttain. Vanha: se kääntää, kun oikea on levossa."}),
      "Sticks", {"Sticks", "Джойстики", "Palancas", "Sticks", "Sauvat"}, &Menu::SwitchJoystickMode);
  menu.JoystickModeDisplay = sticks;
  // The bool serves as an index: false is 0 and picks the normal mode, true is 1 and picks legacy.
  // The mode is read when the lambda runs, so GameManager::Instance has to be set by then.
  Echo(sticks, [] { return GameManager::Instance->JoystickMode == JoystickMode::kLegacy; },
       {Elsewhere("Normal", "Normal", "Tavallinen"), Elsewhere("Clásico", "Klassisch", "Vanha")});
  menu.InvertedControlsInSettingsDisplay = AddInvertSwitch(AddField(page, kInvertAbout), "Invert");
}

}  // namespace

// The group starts hidden but the index inside it does not, so showing the group brings up the
// index. The sub-pages start hidden on their own. Back on the index and back on a sub-page are
// separate handlers, since one leaves the settings and the other returns to the index.
void AddSettings(const Piece& screen, Menu& menu) {
  const Piece group = screen.Group("SettingsMenu").Hidden();
  menu.SettingsMenu = group;
  const Piece index =
      group.Page("Settings", {"Settings", "Настройки", "Ajustes", "Einstellungen", "Asetukset"}, kPageSize)
          .Back(&Menu::SettingsBackButtonClick);
  menu.SettingsMainMenu = index;

  const Piece game = AddSubPage(group, index, "Game", {"Game", "Игра", "Juego", "Spiel", "Peli"}, icons::kSound);
  menu.GameSettingsMenu = game;
  menu.AudioLevel = AddStepper(
      AddField(game, {"How loud the whole game sounds; at 0 it is silent.", "Громкость всей игры; при 0 тишина.",
                      "El volumen de todo el juego; con 0, silencio.", "Wie laut das ganze Spiel ist; bei 0 still.",
                      "Koko pelin äänenvoimakkuus; 0 on hiljaa."}),
      "Volume", {"Volume", "Громкость", "Volumen", "Lautstärke", "Äänenvoimakkuus"}, &Menu::StepVolume);
  menu.LanguageChoice =
      AddStepper(AddField(game, {"The language of menus and battles; it changes as you leave the settings.",
                                 "Язык меню и боёв; меняется при выходе из настроек.",
                                 "El idioma de menús y batallas; cambia al salir de los ajustes.",
                                 "Sprache der Menüs und Schlachten; wechselt beim Verlassen der Einstellungen.",
                                 "Valikkojen ja taisteluiden kieli; vaihtuu, kun poistut asetuksista."}),
                 "Language", kLanguage, &Menu::StepLanguage);
  // Called after the two steppers, so that the button for deleting stands last on the page.
  AddDeleteButton(group, game);

  // Taller than the default because it carries four fields where the game page has two.
  const Piece controls =
      AddSubPage(group, index, "Controls", {"Controls", "Управление", "Controles", "Steuerung", "Ohjaus"}, icons::kMove,
                 {640, 680});
  menu.ControlsSettingsMenu = controls;
  AddControls(controls, menu);

  const Piece speed =
      AddSubPage(group, index, "Performance",
                 {"Performance", "Быстродействие", "Rendimiento", "Leistung", "Suorituskyky"}, icons::kGauge);
  menu.PerformanceSettingsMenu = speed;
  menu.QualityLevel = AddQualityStepper(speed, "Graphics");
  speed.Label("About", kQualityAbout, Sized(460, 100)).Coloured(kFaintInk);
}

// The page is returned and not stored in the menu, so showing it is up to the caller.
Piece AddLanguagePage(const Piece& screen, Menu& menu) {
  // The order has to follow the Language values from 1 up. The names are written in their own
  // languages, so that a player can find theirs whatever the menu speaks.
  constexpr std::array kNames{"English", "Русский", "Español", "Deutsch", "Suomi"};
  const Piece page = screen.Page("Languages", kLanguage, {640, 600}).Hidden();
  // `page` is copied but the menu is held by reference, so the menu must outlive the page.
  // MainMenu is looked up at the press, so it may be set after this function has run.
  page.Back([page, &menu] {
    page->Hide();
    menu.MainMenu->Show();
  });
  LanguageMenuControl& control = page->Add<LanguageMenuControl>();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // Index 0, English, becomes language 1, and index 4, Suomi, becomes 5. The value 0 is not
    // offered.
    const auto language = static_cast<Language>(i + 1);
    const Piece button = page.Button(kNames[i], {kNames[i]}, kWideButton)
                             .Click(control, &LanguageMenuControl::LanguageButtonClick, language);
    // Compared once, while the page is built, so the menu's language must be known before that.
    if (language == menu.StartMenuSceneLanguageVersion) button.Accented();
  }
  return page;
}

void AddHallOfFame(const Piece& screen, Menu& menu) {
  const Piece page =
      screen.Page("Fame", {"Hall of fame", "Зал славы", "Salón de la fama", "Ruhmeshalle", "Kunniataulu"}, {640, 560})
          .Hidden()
          .Back(&Menu::HoFBackButtonClick);
  menu.HoFMenu = page;
  // Adds a line and gives back its empty text, which the menu fills later. The lines stand in the
  // order of the calls below.
  const auto add_line = [&](const Picture& icon) {
    const Piece line = page.Area("Line", Sized(460, 58));
    line.Icon("Icon", icon, At(kMiddleLeft, {42, 42}), kAmber);
    // The icon takes the first 42, and the inset of 66 leaves a gap of 24 before the text.
    return line.Label("Record", {}, Inset(66, 0, 0, 0), 30, kMiddleLeft);
  };
  menu.HoFHighestRank = add_line(icons::kRank);
  menu.HoFKills = add_line(icons::kTarget);
  menu.HoFKillStreak = add_line(icons::kMedal);
  menu.HoFKillsFriendly = add_line(icons::kSkull);
  menu.HoFHospitalAdmissions = add_line(icons::kHealth);
  menu.HoFTimePlayed = add_line(icons::kClock);
}

}  // namespace motti
