#pragma once

namespace motti {

struct Battle;

// The squad, and the registry of soldiers' templates.
void AddInfantry(const Battle& battle);

}  // namespace motti
