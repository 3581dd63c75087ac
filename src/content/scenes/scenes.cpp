/*
 * Pairs the name of each scene with the function that builds it; the five menu entries share one
 * builder, each through a lambda that fixes its language.
 */
#include "content/scenes/scenes.h"

#include "shell/game_manager.h"

namespace motti {

std::vector<Scene> GameScenes() {
  // The place in the list is the index, so an entry put in the middle moves all those after it.
  return {
      {"Splash", BuildSplash},
      {"StartMenu", [] { BuildStartMenu(Language::kEnglish); }},
      {"StartMenuRUS", [] { BuildStartMenu(Language::kRussian); }},
      {"StartMenuESP", [] { BuildStartMenu(Language::kSpanish); }},
      {"StartMenuGER", [] { BuildStartMenu(Language::kGerman); }},
      {"StartMenuFIN", [] { BuildStartMenu(Language::kFinnish); }},
      {"Suomussalmi", BuildSuomussalmi},
      {"Tolvajarvi", BuildTolvajarvi},
      {"TolvajarviAir", BuildTolvajarviAir},
      {"Naykkijarvi", BuildNaykkijarvi},
      {"GameMain", BuildGameMain},
      {"SandboxMain", BuildSandboxMain},
      {"SandboxOld", BuildSandboxOld},
  };
}

}  // namespace motti
