// A crate from which the player takes mines.
#pragma once

#include "platform/core/core.h"

namespace motti {

class LandMineSupplyCrate final : public Component {
 public:
  int MinesInCrate = 0;
};

}  // namespace motti
