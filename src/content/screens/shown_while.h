#pragma once

#include <functional>

#include "content/screens/theme.h"
#include "platform/core/core.h"

namespace motti {

// Keeps an object shown just while a condition holds. The condition is checked every frame that its parent is active.
void ShowWhile(Object& target, std::function<bool()> condition);
// A new group that is shown so.
theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition);

// A control that turns something on and off. While `on` holds it is edged and lit in amber, and its caption becomes
// `caption_on`, which says what the next press does.
void LitWhile(const theme::Piece& control, theme::Words caption, theme::Words caption_on, std::function<bool()> on);
theme::Piece ToggleTile(const theme::Piece& parent, std::string_view name, theme::Words caption,
                        theme::Words caption_on, const ui::Picture& icon, ui::Place place, std::function<bool()> on);

// What the next press of a toggle that shows a panel does.
inline constexpr theme::Words kClose{"Close", "Закрыть", "Cerrar", "Schließen", "Sulje"};
// A sight's, and what the next press does while one is up.
inline constexpr theme::Words kSight{"Sight", "Прицел", "Mira", "Visier", "Tähtäin"};
inline constexpr theme::Words kSightOff{"Sight off", "Без прицела", "Sin mira", "Visier weg", "Tähtäin pois"};

}  // namespace motti
