// Turns the game clock into day and night: it moves the sun, dims the sky, and tells the brains when it is dark.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DayNightCycle final : public Singleton<DayNightCycle> {
 public:
  // Another way to light the night, for a scene to call: by the sky's exposure.
  void NightUpdate(float light_of_day);

  bool Night = false;
  Ref<Object> SunParent;   // hidden at night
  Ref<Object> SunRotator;  // unturned at noon
  float MaxAtmosphereThickness = 1;
  float AmbientIntensityDay = 1.2f;
  float MaxAtmosphereThicknessNight = 0.5f;
  float AmbientIntensityNight = 1;
  float NightSkyExposureMax = 2.5f;

 private:
  void Frame() override;
  void DayUpdate(float light_of_day);
};

// Lamps, fires and the weather keep slightly other hours than `Night`.
bool IsLampTime();

}  // namespace motti
