// The parts of the start menu. Each adds its pages to the screen, hidden, and wires them to the menu's rules.
#pragma once

#include <functional>

#include "content/screens/theme.h"
#include "shell/start_menu_control.h"

namespace motti {

inline constexpr ui::Place kWideButton = ui::Sized(460, theme::kTouch);

// What the graphics level and the invert switch do, told under them.
inline constexpr theme::Words kQualityAbout{
    "Higher levels see further, and add shadows and denser grass.",
    "На высоких уровнях дальше обзор, есть тени и гуще трава.",
    "Los niveles altos ven más lejos y añaden sombras y más hierba.",
    "Höhere Stufen reichen weiter und bringen Schatten und dichteres Gras.",
    "Korkeammilla tasoilla näkee kauemmas, ja mukaan tulevat varjot ja tiheämpi ruoho."};
inline constexpr theme::Words kInvertAbout{
    "Kept with your settings. The sticks work the same either way.",
    "Хранится в настройках. Джойстики работают одинаково в обоих режимах.",
    "Se guarda en tus ajustes. Las palancas funcionan igual en ambos casos.",
    "Wird in den Einstellungen gespeichert. Die Sticks arbeiten so oder so gleich.",
    "Tallentuu asetuksiin. Sauvat toimivat kummallakin tavalla samoin."};

void AddBackdrop();
// From the choice of a side to the front. `leave` goes back to the main page.
void AddEnlistment(const theme::Piece& screen, StartMenuControl& menu, theme::Action leave);
void AddLoadPage(const theme::Piece& screen, StartMenuControl& menu);
void AddLoadingScreen(const theme::Piece& screen, StartMenuControl& menu);
void AddSettings(const theme::Piece& screen, StartMenuControl& menu);
theme::Piece AddLanguagePage(const theme::Piece& screen, StartMenuControl& menu);
void AddHallOfFame(const theme::Piece& screen, StartMenuControl& menu);
void AddAcademy(const theme::Piece& screen);

// A place for one field, 460 wide, over a line that says what the field does.
theme::Piece AddField(const theme::Piece& page, theme::Words hint);
// A stepper whose two buttons call `step` with -1 and +1.
StartMenuControl::Stepper AddStepper(const theme::Piece& page, std::string_view name, theme::Words caption,
                                     void (StartMenuControl::*step)(int));
// A button that shows the value which it switches. It converts to the value's text.
theme::Piece AddSwitch(const theme::Piece& page, std::string_view name, theme::Words caption,
                       void (StartMenuControl::*flip)());
StartMenuControl::Stepper AddQualityStepper(const theme::Piece& page, std::string_view name);
theme::Piece AddInvertSwitch(const theme::Piece& page, std::string_view name);

// One choice of a question: its name, caption and icon.
struct Choice {
  std::string_view Name;
  theme::Words Caption;
  const ui::Picture& Icon;
};
// A question that stands in the place of the page that asks it, hidden: a warning over two choices. Back and the safe
// choice, which is the primary one, return to `asker`; the risky one does `act` first.
theme::Piece AddQuestion(const theme::Piece& screen, std::string_view name, theme::Words title, theme::Words warning,
                         Ref<Object> asker, Choice safe, Choice risky, theme::Action act);

theme::Words NameOf(Side side);
const ui::Picture& FlagOf(Side side);
Colour ColourOf(Side side);

// A picture of whatever `build` makes, with none of its rules running.
theme::Piece AddPortrait(const theme::Piece& parent, ui::Place place, const std::function<void(Object&)>& build);

}  // namespace motti
