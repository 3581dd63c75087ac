#pragma once

namespace motti {

struct Battle;

// His body, his eyes, what he holds, and the panels that go with it.
void AddPlayer(const Battle& battle);

}  // namespace motti
