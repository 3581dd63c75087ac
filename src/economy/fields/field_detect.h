// The extent of a field: a trigger volume that counts the labourers on it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FieldControl;

class FieldDetect final : public Component {
 public:
  Ref<FieldControl> FromFieldControl;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
