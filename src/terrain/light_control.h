// Keeps a lamp lit through the night.
#pragma once

#include "platform/core/core.h"

namespace motti {

class LightControl final : public Component {
 public:
  Ref<Object> LightObject;

 private:
  void SwitchedOn() override;
  Loop MainTimer();
};

}  // namespace motti
