// Floating loot, which the player collects by sailing close to it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RubbleControl final : public Component {
 public:
  bool IronRubble = false;     // or wood
  bool PreplacedLoot = false;  // it stays; what a wreck leaves soon sinks

 private:
  void Started() override;
  Loop MainTimer();
  void CheckDistanceToPlayerShip();
  void PlayerCollectRubble();
};

}  // namespace motti
