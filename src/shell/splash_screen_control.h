// The first moment of a run: it restores the volume and opens the English start menu.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SplashScreenControl final : public Component {
 private:
  void Started() override;
};

}  // namespace motti
