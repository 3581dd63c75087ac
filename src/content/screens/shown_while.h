#pragma once

#include <functional>

#include "content/screens/theme.h"
#include "platform/core/core.h"

namespace motti {

// Keeps an object shown just while a condition holds. The condition is checked every frame that its parent is active.
void ShowWhile(Object& target, std::function<bool()> condition);
// A new group that is shown so.
theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition);

// A tile that turns something on and off. While `on` holds it is edged and lit in amber, and its caption becomes
// `caption_on`, which says what the next press does.
theme::Piece ToggleTile(const theme::Piece& parent, std::string_view name, theme::Words caption,
                        theme::Words caption_on, const ui::Picture& icon, ui::Place place, std::function<bool()> on);

}  // namespace motti
