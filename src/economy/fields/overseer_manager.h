// How hard the player has told the overseers to drive the labourers.
#pragma once

#include "platform/core/core.h"

namespace motti {

enum class Coercion { kMild = 0, kFirm = 1, kHarsh = 2 };

class OverseerManager final : public Singleton<OverseerManager> {
 public:
  Coercion CoercionLevel = Coercion::kMild;
};

}  // namespace motti
