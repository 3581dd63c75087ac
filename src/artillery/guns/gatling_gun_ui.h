// The panel of the player's machine gun.
#pragma once

#include "platform/core/core.h"

namespace motti {

class GatlingGunControl;

class GatlingGunUI final : public Singleton<GatlingGunUI> {
 public:
  void UpdateUI();

  Ref<GatlingGunControl> RefGatlingGunControl;
};

}  // namespace motti
