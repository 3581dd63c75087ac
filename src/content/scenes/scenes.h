#pragma once

#include <vector>

#include "platform/core/world.h"

namespace motti {

enum class Language;

// Every scene, in the order of its index. A run begins with the first.
std::vector<Scene> GameScenes();

void BuildSplash();
void BuildStartMenu(Language language);
void BuildSandboxMain();
void BuildSuomussalmi();
void BuildTolvajarvi();
void BuildTolvajarviAir();
void BuildNaykkijarvi();
void BuildGameMain();
// The same field laid out by the older builder. No button leads there.
void BuildSandboxOld();

}  // namespace motti
