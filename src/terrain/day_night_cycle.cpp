/*
 * Each frame reads the clock's day fraction, settles whether it is night, places the sun around
 * the player by day, and then sets the sky from the light.
 */
#include "terrain/day_night_cycle.h"

#include "platform/render/sky.h"
#include "player/player_motor.h"
#include "shell/time_manager.h"

namespace motti {

void DayNightCycle::NightUpdate(float light_of_day) {
  Use<Sky>().AmbientIntensity = AmbientIntensityNight * light_of_day;
  Use<Sky>().Exposure = (light_of_day + 0.4f) * NightSkyExposureMax;
  Use<Sky>().AtmosphereThickness = MaxAtmosphereThicknessNight + 0.1f * light_of_day;
}

void DayNightCycle::Frame() {
  const TimeManager& clock = *TimeManager::Instance;
  // From 21:00 to 03:00.
  Night = clock.TimeOfDay > 0.875f || clock.TimeOfDay < 0.125f;
  SunParent->SetShown(!Night);
  if (!Night) {
    SunParent->SetPosition(PlayerMotor::Instance->PlayerPos);
    // The sun turns from -90 degrees at 0.125 to 90 at 0.875, just the span in which it is shown.
    SunRotator->SetLocalAngles({0, 0, clock.TimeOfDay * 240 - 120});
  }
  DayUpdate(clock.LightOfDay);
}

void DayNightCycle::DayUpdate(float light_of_day) {
  Use<Sky>().AmbientIntensity = AmbientIntensityDay * light_of_day;
  Use<Sky>().AtmosphereThickness = MaxAtmosphereThickness - 0.35f * (1 - light_of_day);
}

bool IsLampTime() {
  const float time_of_day = TimeManager::Instance->TimeOfDay;
  return time_of_day > 0.88f || time_of_day < 0.13f;
}

}  // namespace motti
