// One of a pilot's two detectors. While it is pulsed, it lists the enemies on the ground or in the air.
#pragma once

#include "platform/core/core.h"

namespace motti {

class AirplaneAI;

class AirplaneDetect final : public Component {
 public:
  Ref<AirplaneAI> RefAirplaneAI;
  bool GroundAttackDetect = false;

 private:
  void Entered(Object& other) override;
};

}  // namespace motti
