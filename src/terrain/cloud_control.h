// Moves the cloud layers with the wind, and brings them back over the player when the weather starts a new one.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CloudControl final : public Singleton<CloudControl> {
 public:
  void ResetClouds();
  // Two other ways of keeping the clouds in place, for a scene to start: by their age, or by the wind alone.
  Loop MainTimer();
  Loop CloudRotationTimer();

  float CloudLifetime = 120;  // seconds
  Ref<Object> CloudHolder;

 private:
  void Started() override { ResetClouds(); }
  void Frame() override;
  void TurnWithWind();
};

}  // namespace motti
