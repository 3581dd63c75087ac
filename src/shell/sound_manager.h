// The sound of the player's own steps, skis or motorcycle. Every other soldier has a speaker for his.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SoundManager final : public Singleton<SoundManager> {
 public:
  Ref<Speaker> FootStepsSource;
};

}  // namespace motti
