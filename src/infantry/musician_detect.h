// The earshot of a musician: tells the men of his side, and the player, that he is near.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;

class MusicianDetect final : public Component {
 public:
  Ref<SoldierAI> FromSoldierAI;
};

}  // namespace motti
