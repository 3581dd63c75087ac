// A reindeer's curiosity: now and then it walks up to a player who stands near.
#pragma once

#include "platform/core/core.h"

namespace motti {

class ReindeerMotor;

class ReindeerAI final : public Component {
 public:
  Ref<ReindeerMotor> RefReindeerMotor;
  bool PlayerNear = false;

 private:
  void SwitchedOn() override;
  Loop MainTimer();
  void CheckPlayerNear();
};

}  // namespace motti
