#include "naval/ironclad_nav_col_detect.h"

#include "common/tags.h"
#include "naval/ironclad_ai.h"

namespace motti {

void IroncladNavColDetect::Entered(Object& other) {
  if (other.HasTag(tags::kTerrain) && shores_.AddOnce(other)) Report();
}

void IroncladNavColDetect::Left(Object& other) {
  if (shores_.Remove(other)) Report();
}

// It is never told what leaves while it is off.
void IroncladNavColDetect::SwitchedOn() {
  shores_.Clear();
  Report();
}

void IroncladNavColDetect::Report() const {
  (RightNavCol ? RefIroncladAI->RightCollision : RefIroncladAI->LeftCollision) = !shores_.IsEmpty();
}

}  // namespace motti
