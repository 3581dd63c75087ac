// The navies' part of a battle.
#pragma once

namespace motti {

struct Battle;

// Their managers and panels. Every battle has them, with or without a lake.
void AddNavy(const Battle& battle);

}  // namespace motti
