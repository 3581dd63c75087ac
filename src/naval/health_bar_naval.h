// The bar that floats over a ship of the player's side. An enemy ship shows neither it nor its name.
#pragma once

#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class HealthBarNaval final : public Component {
 public:
  Ref<IroncladControl> RefIroncladControl;

 private:
  void Started() override;
  Loop MainTimer();
};

}  // namespace motti
