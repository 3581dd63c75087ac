// The panel that names the bunker the player is in, and lets him send its men out.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BunkerUI final : public Singleton<BunkerUI> {
 public:
  void UpdateBunkerDisplay();
  void TroopsLeaveBunkerCommand();

  Ref<Object> BunkerMainUI;
  Ref<Text> BunkerName;
  Ref<Text> BunkerHP;
};

}  // namespace motti
