/*
 * Splits the scaled running time into clock fields, then derives the day's fraction and its light
 * from those fields, so the order matters.
 */
#include "shell/time_manager.h"

namespace motti {

void TimeManager::TimeUpdate() {
  constexpr float kHour = 3600;
  constexpr float kDay = 24 * kHour;
  const float seconds = Now() * TimeFactor + StartHour * kHour;
  const auto count = [seconds](float unit, float cycle) { return static_cast<int>(std::fmod(seconds / unit, cycle)); };
  GameSeconds = count(1, 60);
  GameMinutes = count(60, 60);
  GameHours = count(kHour, 24);
  GameDays = count(kDay, 30);
  GameMonths = count(30 * kDay, 12);

  TimeOfDay = ((kFrameTime + GameSeconds) / 60 + (GameHours * 60 + GameMinutes)) / 1440;
  // At 06:00 TimeOfDay is 0.25, giving (0.5 - 0.25) * 2 = 0.5.
  LightOfDay = (0.5f - std::abs(TimeOfDay - std::floor(TimeOfDay) - 0.5f)) * 2;
}

}  // namespace motti
