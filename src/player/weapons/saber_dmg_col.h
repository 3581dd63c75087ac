// The edge of the player's saber, which is switched on for the moment of a strike.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SaberToolControl;

class SaberDmgCol final : public Component {
 public:
  Ref<SaberToolControl> FromSaberToolControl;
};

}  // namespace motti
