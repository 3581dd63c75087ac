// Turns a motorcycle's front wheel with the right stick.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BMWR75Control final : public Component {
 public:
  Ref<Object> FrontWheel;

 private:
  void Frame() override;
};

}  // namespace motti
