// The balloon's panel: up, down and over the side.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BalloonUI final : public Singleton<BalloonUI> {
 public:
  void FlyBalloon();
  void DownBalloon();
  void JumpBalloon();

  Ref<Object> NearBalloonUI;
  Ref<Object> OperateBalloonUI;
};

}  // namespace motti
