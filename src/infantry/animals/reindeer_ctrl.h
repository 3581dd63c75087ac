// On the holder of a reindeer: switches the animal off while the player is far away, and gives him its meat when he
// stands by the carcass.
#pragma once

#include "platform/core/core.h"

namespace motti {

class ReindeerControl;
class ReindeerMotor;

class ReindeerCTRL final : public Component {
 public:
  Ref<ReindeerMotor> RefReindeerMotor;
  Ref<ReindeerControl> RefReindeerControl;
  Ref<Object> Reindeer;  // the animal, a child of the holder
  bool Disabled = false;
  bool NearPlayer = false;
  float DistanceToPlayerSqr = 0;
  float DisableRangeSqr = Squared(500);

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckPlayerNear();
  void GiveMeat();
};

}  // namespace motti
