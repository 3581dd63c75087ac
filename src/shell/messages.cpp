/*
 * Chooses the English or Russian wording of a message by the player's language and hands it to a
 * line of QuickTextUI. The three Show functions differ only in the setter that they pass to
 * ShowOn.
 */
#include "shell/messages.h"

#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

// The line comes as a pointer to a member function, so the choice of wording is written once.
// QuickTextUI's instance must exist by the time of the call.
void ShowOn(void (QuickTextUI::*line)(std::string), std::string_view english, std::string_view russian) {
  (*QuickTextUI::Instance.*line)(InPlayerLanguage(english, russian));
}

}  // namespace

std::string InPlayerLanguage(std::string_view english, std::string_view russian) {
  // Copies the chosen view, so the result does not depend on how long the arguments live.
  return std::string(GameManager::Instance->IsRussian() ? russian : english);
}

bool RulesWritePlayerLanguage() { return GameManager::Instance->IsEnglish() || GameManager::Instance->IsRussian(); }

void ShowText(std::string_view english, std::string_view russian) { ShowOn(&QuickTextUI::SetText, english, russian); }

void ShowHeadline(std::string_view english, std::string_view russian) {
  ShowOn(&QuickTextUI::SetHeadlineText, english, russian);
}

void ShowColorText(std::string_view english, std::string_view russian) {
  ShowOn(&QuickTextUI::SetColorText, english, russian);
}

}  // namespace motti
