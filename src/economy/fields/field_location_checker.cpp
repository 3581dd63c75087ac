/*
 * Once a second, reduces the corner flags to one answer for the field manager: a single true
 * corner means no space, and none clears it again.
 */
#include "economy/fields/field_location_checker.h"

#include "economy/fields/field_manager.h"

namespace motti {

void FieldLocationChecker::SwitchedOn() { RestartLoop<&FieldLocationChecker::MainTimer>(); }

Loop FieldLocationChecker::MainTimer() {
  while (true) {
    co_await Seconds(1);
    FieldManager::Instance->NoSpaceToPlantField = std::ranges::count(CornerDetect, true) > 0;
  }
}

}  // namespace motti
