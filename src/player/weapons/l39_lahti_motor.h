// Aims an anti-tank rifle with the right stick while the player operates it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class L39LahtiControl;

class L39LahtiMotor final : public Component {
 public:
  Ref<L39LahtiControl> RefL39LahtiControl;

 private:
  void Frame() override;
};

}  // namespace motti
