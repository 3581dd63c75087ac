// Turns and elevates a mortar by the left stick while the player holds it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MortarControl;

class MortarAimMotor final : public Component {
 public:
  Ref<MortarControl> RefMortarControl;

 private:
  void Step() override;
};

}  // namespace motti
