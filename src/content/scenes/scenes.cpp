#include "content/scenes/scenes.h"

#include "shell/game_manager.h"

namespace motti {

std::vector<Scene> GameScenes() {
  return {
      {"Splash", BuildSplash},
      {"StartMenu", [] { BuildStartMenu(Language::kEnglish); }},
      {"StartMenuRUS", [] { BuildStartMenu(Language::kRussian); }},
      {"StartMenuESP", [] { BuildStartMenu(Language::kSpanish); }},
      {"StartMenuGER", [] { BuildStartMenu(Language::kGerman); }},
      {"StartMenuFIN", [] { BuildStartMenu(Language::kFinnish); }},
      {"Tolvajarvi", BuildTolvajarvi},
      {"SandboxMain", BuildSandboxMain},
      {"SandboxOld", BuildSandboxOld},
  };
}

}  // namespace motti
