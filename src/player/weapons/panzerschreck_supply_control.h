// A supply point that refills the player's rocket launcher while he stands by it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class PanzerschreckSupplyControl final : public Component {
 public:
  bool PlayerNear = false;

 private:
  void Started() override;

  Loop MainTimer();
};

}  // namespace motti
