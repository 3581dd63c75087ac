// A label over a ship that faces the camera and keeps its size on the screen.
#pragma once

#include "platform/core/core.h"

namespace motti {

// Turns a label to the viewing camera, and returns its level distance from it.
float TurnToViewer(Object& label);

class Text3dRotToCamNaval final : public Component {
 public:
  bool OrderMarkerType = false;  // it shows the range to the player
  bool OrderMarker = false;      // it is scaled smaller
  int RangeToPlayer = 0;         // metres

 private:
  void Started() override;
  Loop MainTimer();
};

}  // namespace motti
