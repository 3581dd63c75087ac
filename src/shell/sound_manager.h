// The sound of marching, which soldiers and riders near the player start and stop.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoundManager final : public Singleton<SoundManager> {
 public:
  Ref<Speaker> FootStepsSource;
};

}  // namespace motti
