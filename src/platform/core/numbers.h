// Numbers as text. For the shortest form of a float ("12.5", "125") use fmt::format("{}", value).
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace motti {

// Writes `value` after a pattern such as "##.#" or "0.00", where 0 is a digit that always shows and # one that shows
// only if it matters. Halves round away from zero.
std::string FormatNumber(float value, std::string_view pattern);

}  // namespace motti
