// A searchlight, which sweeps the sky at night and is dark by day.
#pragma once

#include "platform/core/core.h"

namespace motti {

class SearchlightControl final : public Component {
 public:
  Ref<Object> HorizRotator;
  Ref<Object> BarrelObject;  // the lamp
  Ref<Object> LightOn;
  Ref<Object> TargetMain;  // followed in place of sweeping, when set
  bool Updating = false;   // it sweeps
  bool Night = false;
  float randomvalue = 0;       // how fast it returns into its band, 0..1
  float randomrangevalue = 0;  // how fast it sweeps, -1..1

 private:
  void Started() override;
  Loop MainTimer();
  void CheckTime();
  Loop SweepTimer();
  void Turn();
  void Tilt();
};

}  // namespace motti
