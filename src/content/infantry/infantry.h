#pragma once

namespace motti {

struct Battle;

// The squad and its panels, formations, and the templates of men and animals.
void AddInfantry(const Battle& battle);

}  // namespace motti
