// The balloon that the player stands at.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BalloonManager final : public Singleton<BalloonManager> {
 public:
  Ref<Object> ActiveBalloon;
};

}  // namespace motti
