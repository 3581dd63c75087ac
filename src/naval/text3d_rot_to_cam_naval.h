// A label over a ship that faces the camera and keeps its size on the screen. Where nearer ships' names would cover it,
// as at a pier, it stands above them.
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
  // How much higher it must stand, in metres, to clear the names nearer to the eye that cover it where it stands
  // unlifted.
  float RiseOverNames(Vec3 eye) const;
  Vec3 Unlifted() const;

  float height_ = 0;  // over the ship, unlifted
};

}  // namespace motti
