/*
 * Each corner writes its own slot in the checker's CornerDetect when a field or building enters or
 * leaves its volume, and the checker's timer reads the slots later.
 */
#include "economy/fields/field_location_checker_corner.h"

#include "common/tags.h"
#include "economy/fields/field_location_checker.h"

namespace motti {

namespace {

bool TakesRoom(const Object& other) {
  constexpr std::array kTags{tags::kCottonField, tags::kTobaccoField, tags::kSugarField, tags::kYamsField,
                             tags::kBuilding};
  return std::ranges::count(kTags, other.GetTag()) > 0;
}

}  // namespace

void FieldLocationCheckerCorner::Entered(Object& other) {
  // CornerNr must lie between 0 and 4, since at() throws for an index outside the array.
  if (TakesRoom(other)) FromFieldLocationChecker->CornerDetect.at(CornerNr) = true;
}

void FieldLocationCheckerCorner::Left(Object& other) {
  if (TakesRoom(other)) FromFieldLocationChecker->CornerDetect.at(CornerNr) = false;
}

}  // namespace motti
