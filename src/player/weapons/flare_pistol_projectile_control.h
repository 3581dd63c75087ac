// Rides on a signal flare and marks where it bursts for the player's artillery.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FlarePistolProjectileControl final : public Component {
 public:
  void MarkPosition();
  void MarkAirsupportPosition();
};

}  // namespace motti
