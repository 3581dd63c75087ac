/*
 * Synthesizes the airplane's engine, its guns and its stall alarm. The start, the idle and the
 * cruise go through AeroEngine and differ in the firing rate they pass, its hunting, and the
 * filtering and wind added afterwards. The guns lean on Burst from foley, and the alarm is a bare
 * tone that needs no randomness.
 */
#include "content/sounds/aircraft.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// A radial engine, and the buzz of its propeller, whose blades throb as they pass the cowling twice a turn.
Wave AeroEngine(Studio& studio, float seconds, const Curve& firings, float hunting = 0.015f) {
  const Motor motor{.Cylinders = {1, 0.75, 0.9, 0.7, 0.95, 0.8, 0.7},
                    .ExhaustHertz = 130,
                    .Rasp = 0.5,
                    .BodyHertz = 600,
                    .Hunting = hunting};
  Wave engine = Engine(studio, seconds, firings, motor);
  engine.Layer(Tone(seconds, firings, Harmonics(24, 0.7)).Shape(studio.Wander(seconds, 5, 0.7, 1)), 0.9);
  // The throb keeps one rate throughout, read from the end of the curve: a steady 56 firings give
  // 16 swings a second, and the start, which ends at 42, gives 12 even while its firings climb to
  // 66.
  engine.Shape(Swing(seconds, firings.At(seconds) * 2 / 7, 0.5, 1));
  return engine.Layer(studio.Noise(seconds).BandPass(600, 0.6), 0.15);
}

}  // namespace

const Clip kAirplaneEngineStart("AirplaneEngineStart", [](Studio& studio) -> Wave {
  Wave start = Tone(1.5, {{0, 180}, {1, 720}, {1.5, 560}}, Harmonics(4, 1.2)).Shape(Swing(1.5, 6, 0.4, 1));
  start.Fade(0.3, 0.5).Level(0.2);
  // The coughs crowd together, 0.32 and then 0.18 seconds apart, and the engine catches 0.05
  // seconds after the last.
  for (const float cough : {0.9f, 1.22f, 1.4f}) start.Layer(Thud(studio, 85).Drive(3), 0.8, cough);
  start.Layer(AeroEngine(studio, 2.6, {{0, 12}, {0.5, 30}, {1.1, 66}, {2.6, 42}}).Fade(0.1, 1.1), 1, 1.45);
  return start.Level(0.75);
});

const Clip kAirplaneEngineIdle = Clip::Loop("AirplaneEngineIdle", [](Studio& studio) -> Wave {
  return AeroEngine(studio, 8.5, 56, 0.04).LowPass(2400).Blend(8).Level(0.7);
});

// In flight the air rushes past, and swells and fades as the airplane meets it.
const Clip kAirplaneEngineCruise = Clip::Loop("AirplaneEngineCruise", [](Studio& studio) -> Wave {
  Wave flight = AeroEngine(studio, 8.5, 98, 0.025).LowPass(1200);
  const Curve gusts = studio.Wander(8.5, 0.4, 0.4, 1);
  flight.Layer(studio.Noise(8.5).BandPass(studio.Wander(8.5, 0.5, 2200, 3400), 0.5).Shape(gusts), 0.7);
  return flight.Shape(studio.Wander(8.5, 0.3, 0.8, 1)).Blend(8).Level(0.75);
});

const Clip kAirplaneGuns("AirplaneGuns", [](Studio& studio) -> Wave {
  constexpr Report kWingGun{.Crack = 1.5,
                            .CrackHertz = 2200,
                            .BodyHertz = 953,
                            .BodyTime = 0.0278,
                            .ThumpHertz = 153,
                            .TailTime = 0.149,
                            .Echo = 0.308,
                            .Roll = 0.0727,
                            .Boom = 1.01};
  // Rounds come 60 / 1050 = 0.057 seconds apart, so the seventh starts about 0.34 seconds in.
  return Burst(studio, kWingGun, 7, 1050).Level(0.97);
});

const Clip kStallAlarm("StallAlarm", [](Studio&) -> Wave {
  // Just the odd partials sound: 1500, 4500 and 7500 hertz.
  return Tone(0.11, 1500, {1, 0, 0.3, 0, 0.12}).Fade(0.005, 0.01).Cut(0.2).Level(0.4);
});

}  // namespace motti::clips
