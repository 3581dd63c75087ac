#pragma once

#include "platform/parts.h"

namespace motti {

// The armies carry different weapons. Shows the name of the player's own, and hides the other.
void ShowOwnLabel(const Text& finnish, const Text& soviet);

}  // namespace motti
