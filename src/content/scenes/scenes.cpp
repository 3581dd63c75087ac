#include "content/scenes/scenes.h"

namespace motti {

std::vector<Scene> GameScenes() {
  return {
      {"Splash", BuildSplash},         {"StartMenu", BuildStartMenu},   {"SandboxMain", BuildSandboxMain},
      {"Tolvajarvi", BuildTolvajarvi}, {"SandboxOld", BuildSandboxOld},
  };
}

}  // namespace motti
