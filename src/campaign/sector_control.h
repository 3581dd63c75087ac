// The boundary volume of a sector. The player's entry makes its number the active sector.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SectorControl final : public Component {
 public:
  int SectorNr = 0;
};

}  // namespace motti
