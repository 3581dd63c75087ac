// A rider's eyes: a trigger sphere, always on, that collects enemy soldiers and riders.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryAI;

class CavalryDetect final : public Component {
 public:
  Ref<CavalryAI> FromCavalryAI;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
