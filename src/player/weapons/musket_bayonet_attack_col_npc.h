// A soldier's bayonet. It hurts whoever it touches, of either side, and ends its owner's charge.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAI;

class MusketBayonetAttackColNPC final : public Component {
 public:
  Ref<SoldierAI> FromSoldierAI;

 private:
  void Hit(const Contact& contact) override;
};

}  // namespace motti
