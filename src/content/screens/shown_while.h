#pragma once

#include <functional>

#include "content/screens/theme.h"
#include "platform/core/core.h"

namespace motti {

// Keeps an object shown just while a condition holds. The condition is checked every frame that its parent is active.
void ShowWhile(Object& target, std::function<bool()> condition);
// A new group that is shown so.
theme::Piece GroupWhile(const theme::Piece& parent, std::string_view name, std::function<bool()> condition);

}  // namespace motti
