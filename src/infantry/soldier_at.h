// The heavy rifle of an anti-tank rifleman. His brain fires it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoldierAT final : public Component {
 public:
  bool AntiTankGunIsReady = false;
  const Template* L39ProjectilePrefab = nullptr;
  Ref<Object> L39Projectile;  // the last round fired
};

}  // namespace motti
