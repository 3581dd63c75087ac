// The detector of a land vehicle. While its brain pulses it, it lists the enemies inside.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankAI;

class TankDetect final : public Component {
 public:
  Ref<TankAI> RefTankAI;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
