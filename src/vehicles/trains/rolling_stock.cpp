/*
 * Steers a vehicle along a chain of rail points by turning it towards the next one and moving it
 * along its nose. ForwardNavCol lies at the nose and ReverseNavCol at the tail whichever way it
 * rolls; Reverse decides which of them is being approached.
 */
#include "vehicles/trains/rolling_stock.h"

#include "vehicles/trains/railroad_nav_col.h"

namespace motti {

// Heads for the neighbour it did not come from: reaching B from A, with C to the NE and A to the
// SW, it goes on to C. The point is taken by value, because ChangeDirection passes one of the very
// fields that are overwritten here.
void RollingStock::NewRailDirection(Ref<Object> rail_nav_col) {
  if (!rail_nav_col) return;
  const RailroadNavCol& point = *rail_nav_col->Get<RailroadNavCol>();
  Ref<Object>& ahead = Reverse ? ReverseNavCol : ForwardNavCol;
  Ref<Object>& behind = Reverse ? ForwardNavCol : ReverseNavCol;
  ahead = point.RailNavNE == behind ? point.RailNavSW : point.RailNavNE;
  behind = rail_nav_col;
  CourseCorrection();
}

void RollingStock::CourseCorrection() {
  if (!Reverse && ForwardNavCol) Self().Face(ForwardNavCol->Position());
  // The nose is turned away from the target, so that a negative speed carries the vehicle towards
  // it.
  if (Reverse && ReverseNavCol) Self().FaceAlong(Position() - ReverseNavCol->Position());
}

// Inside a point, which it will not enter again, it has to take that point now.
void RollingStock::ChangeDirection() {
  Reverse = !Reverse;
  if (InsideNavCol) NewRailDirection(Reverse ? ReverseNavCol : ForwardNavCol);
}

void RollingStock::Roll() {
  if (SpeedCurrent != 0) Self().Move(Self().Forward() * SpeedCurrent * kFrameTime);
}

}  // namespace motti
