// The driver of an enemy train, who shuttles it to and fro around the place where it started.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TrainEngine;

class TrainAI final : public Component {
 public:
  Ref<TrainEngine> RefTrainEngine;
  Vec3 StartPosition = kZero;
  bool ReturningToStartPosition = false;
  float RangeAllowedFromStartPos = 500;

 private:
  void Created() override;
  Loop MainTimer();
  Loop MainTimerFast();
  bool IsAtTheControls() const;
  void StopReturningToStartPosition();
};

}  // namespace motti
