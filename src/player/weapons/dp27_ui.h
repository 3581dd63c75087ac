// A plain aim control for the DP-27. SuomiKP31UI fires and reloads it.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DP27UI final : public Singleton<DP27UI> {
 public:
  void AimButtonClick();

  Ref<Object> DP27MainUI;
};

}  // namespace motti
