/*
 * Hands each rail point met to the rolling stock, and keeps InsideNavCol set until the point is
 * left, as ChangeDirection needs to know.
 */
#include "vehicles/trains/train_nav_col_detect.h"

#include "common/tags.h"
#include "vehicles/trains/rolling_stock.h"

namespace motti {

void TrainNavColDetect::Entered(Object& other) {
  if (!other.HasTag(tags::kRailNavCol)) return;
  RefRollingStock->NewRailDirection(other);
  RefRollingStock->InsideNavCol = true;
}

void TrainNavColDetect::Left(Object& other) {
  if (other.HasTag(tags::kRailNavCol)) RefRollingStock->InsideNavCol = false;
}

}  // namespace motti
