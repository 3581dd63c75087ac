// Battle messages. They exist in English and Russian; in any other language nothing is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace motti {

// The one of the two that the player reads, or nothing.
std::optional<std::string> InPlayerLanguage(std::string_view english, std::string_view russian);

// On the plain line, the headline and the coloured line.
void ShowText(std::string_view english, std::string_view russian);
void ShowHeadline(std::string_view english, std::string_view russian);
void ShowColorText(std::string_view english, std::string_view russian);

}  // namespace motti
