/*
 * Stores the chosen language, then opens its start menu.
 */
#include "shell/language_menu_control.h"

#include "platform/store/store.h"
#include "shell/game_manager.h"
#include "shell/start_menu_control.h"

namespace motti {

std::string_view LanguageMenuControl::SceneOf(Language language) {
  constexpr std::array kScenes{"StartMenu", "StartMenuRUS", "StartMenuESP", "StartMenuGER", "StartMenuFIN"};
  // The names follow the order of Language from kEnglish: kGerman, 4, finds index 3. For kUnset
  // the index wraps and at() throws.
  return kScenes.at(static_cast<int>(language) - 1);
}

void LanguageMenuControl::LanguageButtonClick(Language language) {
  GameManager::Instance->Language = language;
  Use<Store>().SetInt("Language", static_cast<int>(language));
  Use<Store>().SetInt("LanguageSet", 1);
  StartMenuControl::Instance->SaveToDisk();
  LoadScene(SceneOf(language));
}

}  // namespace motti
