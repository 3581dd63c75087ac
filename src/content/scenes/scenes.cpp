#include "content/scenes/scenes.h"

namespace motti {

std::vector<Scene> GameScenes() {
  return {
      {"Splash", BuildSplash},
      {"StartMenu", BuildStartMenu},
      {"SandboxMain", BuildSandboxMain},
      {"SandboxOld", BuildSandboxOld},
  };
}

}  // namespace motti
