// Battle messages. They exist in English and Russian; the other languages read them in English.
#pragma once

#include <string>
#include <string_view>

namespace motti {

// The one of the two that the player reads: English stands in for a language that the rules do not write.
std::string InPlayerLanguage(std::string_view english, std::string_view russian);
// Whether the rules write in the player's language. Where they do not, a menu's own wordings show instead.
bool RulesWritePlayerLanguage();

// On the plain line, the headline and the coloured line.
void ShowText(std::string_view english, std::string_view russian);
void ShowHeadline(std::string_view english, std::string_view russian);
void ShowColorText(std::string_view english, std::string_view russian);

}  // namespace motti
