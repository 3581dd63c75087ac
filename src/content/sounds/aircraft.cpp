#include "content/sounds/aircraft.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// A radial engine, and the buzz of its propeller.
Wave AeroEngine(Studio& studio, float seconds, const Curve& firings) {
  const Motor motor{.Cylinders = {1, 0.75, 0.9, 0.7, 0.95, 0.8, 0.7}, .ExhaustHertz = 130, .Rasp = 0.5};
  Wave engine = Engine(studio, seconds, firings, motor);
  engine.Layer(Tone(seconds, firings, Harmonics(14, 0.9)).Shape(studio.Wander(seconds, 5, 0.7, 1)), 0.45);
  return engine.Layer(studio.Noise(seconds).BandPass(600, 0.6), 0.15);
}

}  // namespace

const Clip kAirplaneEngineStart("AirplaneEngineStart", [](Studio& studio) -> Wave {
  Wave start = Tone(1.5, {{0, 180}, {1, 720}, {1.5, 560}}, Harmonics(4, 1.2)).Shape(Swing(1.5, 6, 0.4, 1));
  start.Fade(0.3, 0.5).Level(0.2);
  for (const float cough : {0.9f, 1.22f, 1.4f}) start.Layer(Thud(studio, 85).Drive(3), 0.8, cough);
  start.Layer(AeroEngine(studio, 2.6, {{0, 12}, {0.5, 30}, {1.1, 66}, {2.6, 42}}).Fade(0.1, 1.1), 1, 1.45);
  return start.Level(0.75);
});

const Clip kAirplaneEngineIdle = Clip::Loop(
    "AirplaneEngineIdle", [](Studio& studio) -> Wave { return AeroEngine(studio, 4.5, 56).Blend(4).Level(0.65); });

const Clip kAirplaneEngineCruise = Clip::Loop(
    "AirplaneEngineCruise", [](Studio& studio) -> Wave { return AeroEngine(studio, 3.5, 98).Blend(3).Level(0.7); });

const Clip kAirplaneGuns("AirplaneGuns", [](Studio& studio) -> Wave {
  constexpr Report kWingGun{
      .Crack = 1.5, .CrackHertz = 2200, .BodyHertz = 1150, .BodyTime = 0.02, .ThumpHertz = 140, .TailTime = 0.16};
  return Burst(studio, kWingGun, 7, 900).Level(0.85);
});

const Clip kStallAlarm("StallAlarm", [](Studio&) -> Wave {
  return Tone(0.11, 1500, {1, 0, 0.3, 0, 0.12}).Fade(0.005, 0.01).Cut(0.2).Level(0.4);
});

}  // namespace motti::clips
