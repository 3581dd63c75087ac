// One corner of the field location checker: a trigger volume that notices fields and buildings.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FieldLocationChecker;

class FieldLocationCheckerCorner final : public Component {
 public:
  int CornerNr = 0;
  Ref<FieldLocationChecker> FromFieldLocationChecker;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
