#include "shell/messages.h"

#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"

namespace motti {
namespace {

void ShowOn(void (QuickTextUI::*line)(std::string), std::string_view english, std::string_view russian) {
  if (auto text = InPlayerLanguage(english, russian)) (*QuickTextUI::Instance.*line)(std::move(*text));
}

}  // namespace

std::optional<std::string> InPlayerLanguage(std::string_view english, std::string_view russian) {
  const Language language = GameManager::Instance->Language;
  if (language <= Language::kEnglish) return std::string(english);
  if (language == Language::kRussian) return std::string(russian);
  return std::nullopt;
}

void ShowText(std::string_view english, std::string_view russian) { ShowOn(&QuickTextUI::SetText, english, russian); }

void ShowHeadline(std::string_view english, std::string_view russian) {
  ShowOn(&QuickTextUI::SetHeadlineText, english, russian);
}

void ShowColorText(std::string_view english, std::string_view russian) {
  ShowOn(&QuickTextUI::SetColorText, english, russian);
}

}  // namespace motti
