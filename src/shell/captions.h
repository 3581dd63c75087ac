// The captions that the rules write into the screen beside a value, such as "Garrison: 7". Unlike battle messages,
// they come in every menu language, and the screen shows the player's.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/ui/widgets.h"

namespace motti {

// Patterns for fmt, in the order of the menus: English, Russian, Spanish, German and Finnish.
using Captions = std::array<std::string_view, 5>;

template <class... Values>
void SetCaption(Text& text, const Captions& patterns, const Values&... values) {
  std::vector<std::string> wordings;
  for (const std::string_view pattern : patterns) wordings.push_back(fmt::format(fmt::runtime(pattern), values...));
  text.SetWordings(std::move(wordings));
}

}  // namespace motti
