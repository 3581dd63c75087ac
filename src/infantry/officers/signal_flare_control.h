// A commander's signal flare, which burns out after a minute.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SignalFlareControl final : public Component {
  void Started() override { Self().DestroyAfter(60); }
};

}  // namespace motti
