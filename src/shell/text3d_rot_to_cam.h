// Turns a floating label to the active camera and keeps it readable at any distance.
#pragma once

#include "platform/core/core.h"

namespace motti {

class Text3dRotToCam final : public Component {
 public:
  bool OrderMarkerType = false;  // it shows its distance from the player
  Ref<Sign> DisplayText;
  float RangeToPlayer = 0;

 private:
  void SwitchedOn() override;
  void Step() override;
  Loop MainTimer();
  void SetRangeToPlayer();
};

}  // namespace motti
