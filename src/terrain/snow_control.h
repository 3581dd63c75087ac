// Keeps the falling and drifting snow, its children, around the player. Outside winter it hides them all.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SnowControl final : public Component {
 private:
  void Started() override;
  void Frame() override;
};

}  // namespace motti
