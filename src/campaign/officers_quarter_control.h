// The officers' quarters. They show their panel while the player stands within 2 m of the door.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficersQuarterControl final : public Component {
 public:
  bool PlayerNear = false;

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckPlayerNear();
};

}  // namespace motti
