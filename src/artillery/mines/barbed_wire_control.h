// Barbed wire, and the trigger with which it catches whoever runs into it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BarbedWireControl final : public Component {
 public:
  void SoldierHitBarbedWire(const Object& soldier) const;

  float DamageFactor = 1;
};

class BarbedWireDetect final : public Component {
 public:
  Ref<BarbedWireControl> RefBarbedWireControl;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
