/*
 * Keeps the field's SlavesWorking equal to the labourers inside, by pairing each tagged entry with
 * an exit; FieldControl grows and harvests by that number.
 */
#include "economy/fields/field_detect.h"

#include "common/tags.h"
#include "economy/fields/field_control.h"

namespace motti {

void FieldDetect::Entered(Object& other) {
  if (other.HasTag(tags::kSlave)) ++FromFieldControl->SlavesWorking;
}

void FieldDetect::Left(Object& other) {
  if (other.HasTag(tags::kSlave)) --FromFieldControl->SlavesWorking;
}

}  // namespace motti
