// The game clock. It has no state of its own: every frame derives it from the time since the program started.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TimeManager final : public Singleton<TimeManager> {
 public:
  void TimeUpdate();

  int TimeFactor = 1000000;  // game seconds in a second
  int StartHour = 0;
  int GameSeconds = 0;
  int GameMinutes = 0;
  int GameHours = 0;
  int GameDays = 0;      // 0..29
  int GameMonths = 0;    // 0..11
  float LightOfDay = 0;  // 0 at midnight, 1 at noon
  float TimeOfDay = 0;   // 0 at midnight, 0.5 at noon

 private:
  void Created() override { TimeUpdate(); }
  void Frame() override { TimeUpdate(); }
};

}  // namespace motti
