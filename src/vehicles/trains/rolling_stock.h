// What a locomotive and a car have in common: each steers itself from one point of the railway to the next.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RollingStock : public Component {
 public:
  // Takes the point just reached, and heads for the one after it.
  void NewRailDirection(Ref<Object> rail_nav_col);
  void CourseCorrection();

  Ref<Object> ForwardNavCol;
  Ref<Object> ReverseNavCol;
  bool InsideNavCol = false;
  bool Reverse = false;    // rolling backwards
  float SpeedCurrent = 0;  // m/s along its nose

 protected:
  void ChangeDirection();
  void Roll();
  bool IsBackingOffTheLine() const { return SpeedCurrent < 0 && !ReverseNavCol; }
};

}  // namespace motti
