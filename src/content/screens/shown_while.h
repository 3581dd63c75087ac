#pragma once

#include <functional>

#include "platform/core/core.h"

namespace motti {

// Keeps an object shown just while a condition holds. The condition is checked every frame that its parent is active.
void ShowWhile(Object& target, std::function<bool()> condition);

}  // namespace motti
