// The volume before a vehicle's bow, which runs down soldiers of either side.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankFrontCol final : public Component {
 private:
  void Entered(Object& other) override;
};

}  // namespace motti
