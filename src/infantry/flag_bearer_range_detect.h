// The ground around a flag bearer, who is this object's parent. Men of his side move faster on it, and the player's
// orders carry farther.
#pragma once

#include "platform/core/core.h"

namespace motti {

class OfficerAI;

class FlagBearerRangeDetect final : public Component {
 public:
  Ref<OfficerAI> FromOfficerAI;
};

}  // namespace motti
