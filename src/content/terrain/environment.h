#pragma once

namespace motti {

struct Battle;

// The sun, the weather, and the managers of craters, digging and trees.
void AddEnvironment(const Battle& battle);

}  // namespace motti
