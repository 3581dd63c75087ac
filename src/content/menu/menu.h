// The parts of the start menu. Each adds its pages to the screen, hidden, and wires them to the menu's rules.
#pragma once

#include <functional>

#include "content/screens/theme.h"
#include "shell/start_menu_control.h"

namespace motti {

inline constexpr ui::Place kWideButton = ui::Sized(460, theme::kTouch);

void AddBackdrop();
// From the choice of a side to the front. `leave` goes back to the main page.
void AddEnlistment(const theme::Piece& screen, StartMenuControl& menu, theme::Action leave);
void AddLoadPage(const theme::Piece& screen, StartMenuControl& menu);
void AddLoadingScreen(const theme::Piece& screen, StartMenuControl& menu);
void AddSettings(const theme::Piece& screen, StartMenuControl& menu);
theme::Piece AddLanguagePage(const theme::Piece& screen, StartMenuControl& menu);
void AddHallOfFame(const theme::Piece& screen, StartMenuControl& menu);
void AddAcademy(const theme::Piece& screen);

// A stepper whose two buttons call `step` with -1 and +1.
StartMenuControl::Stepper AddStepper(const theme::Piece& page, std::string_view name, theme::Words caption,
                                     void (StartMenuControl::*step)(int));
// A button that shows the value which it switches. It converts to the value's text.
theme::Piece AddSwitch(const theme::Piece& page, std::string_view name, theme::Words caption,
                       void (StartMenuControl::*flip)());
StartMenuControl::Stepper AddQualityStepper(const theme::Piece& page, std::string_view name);
theme::Piece AddInvertSwitch(const theme::Piece& page, std::string_view name);

theme::Words NameOf(Side side);
const ui::Picture& FlagOf(Side side);
Colour ColourOf(Side side);

// A picture of whatever `build` makes, with none of its rules running.
theme::Piece AddPortrait(const theme::Piece& parent, ui::Place place, const std::function<void(Object&)>& build);

}  // namespace motti
