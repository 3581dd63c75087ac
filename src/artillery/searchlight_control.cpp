/*
 * Runs two loops that share the drawn rates. The slow one wakes every 1 to 3 s, checks the clock
 * and draws new rates; when night begins or ends, it switches the light and starts or stops the
 * fast one. The fast one turns and tilts the lamp about 30 times a second.
 */
#include "artillery/searchlight_control.h"

#include "shell/time_manager.h"

namespace motti {

void SearchlightControl::Started() { StartLoop<&SearchlightControl::MainTimer>(); }

Loop SearchlightControl::MainTimer() {
  while (true) {
    co_await Seconds(random::Float(1, 3));
    CheckTime();
    randomvalue = random::Unit();
    randomrangevalue = random::Float(-1, 1);
    if (Night == Updating) continue;
    Updating = Night;
    LightOn->SetShown(Night);
    if (Night) {
      StartLoop<&SearchlightControl::SweepTimer>();
    } else {
      StopLoop<&SearchlightControl::SweepTimer>();
    }
  }
}

void SearchlightControl::CheckTime() {
  const float time = TimeManager::Instance->TimeOfDay;
  // The night runs across midnight, where the clock wraps, so either end of the range counts.
  Night = time > 0.88f || time < 0.13f;
}

Loop SearchlightControl::SweepTimer() {
  while (true) {
    co_await Seconds(0.033f);
    Turn();
    Tilt();
  }
}

void SearchlightControl::Turn() {
  if (TargetMain) {
    HorizRotator->Face(TargetMain->Position());
    HorizRotator->SetLocalAngles({0, HorizRotator->LocalAngles().y, 0});
  } else {
    HorizRotator->Turn({0, randomrangevalue, 0});
  }
}

// It wanders between 70 degrees up and 10 down.
void SearchlightControl::Tilt() {
  constexpr float kDegreesASecond = 15;
  const float pitch = BarrelObject->LocalAngles().x;
  const bool inside = pitch < 10 || pitch > 290;
  // Angles are read as 0 to 360, so 350 is 10 degrees up. At 280 the lamp is past its upper end
  // and a positive rate brings it back towards 290; at 20 a negative one brings it back towards
  // 10.
  const float rate = inside ? randomrangevalue : pitch > 180 ? randomvalue : -randomvalue;
  BarrelObject->SetLocalAngles({pitch + rate * kFrameTime * kDegreesASecond, 0, 0});
}

}  // namespace motti
