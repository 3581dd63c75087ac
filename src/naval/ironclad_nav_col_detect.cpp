#include "naval/ironclad_nav_col_detect.h"

#include "common/tags.h"
#include "naval/ironclad_ai.h"

namespace motti {

void IroncladNavColDetect::Entered(Object& other) { Report(other, true); }

void IroncladNavColDetect::Left(Object& other) { Report(other, false); }

void IroncladNavColDetect::Report(const Object& other, bool inside) {
  if (other.HasTag(tags::kTerrain))
    (RightNavCol ? RefIroncladAI->RightCollision : RefIroncladAI->LeftCollision) = inside;
}

}  // namespace motti
