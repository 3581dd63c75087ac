// The volume of a flamethrower's jet. It kills soldiers of either side, and burns vehicles and the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FlameTankCol final : public Component {
 private:
  void Entered(Object& other) override;
};

}  // namespace motti
