// Shows the named sniper's label to his own side only.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;

class SoldierVaskelControl final : public Component {
 public:
  Ref<SoldierAI> RefSoldierMotor;  // his brain

 private:
  void Started() override;
};

}  // namespace motti
