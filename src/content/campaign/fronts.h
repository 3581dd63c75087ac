// The eight fronts that a player can be sent to, as the menus present them.
#pragma once

#include <array>

#include "content/screens/theme.h"

namespace motti {

struct Front {
  const ui::Picture* Emblem;
  theme::Words About;
};

// By start sector, less one.
const std::array<Front, 8>& Fronts();

}  // namespace motti
