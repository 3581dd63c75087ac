#include "content/sounds/vehicles.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

Motor TankMotor() { return {.Cylinders = {1, 0.6, 0.85, 0.55}, .ExhaustHertz = 105, .Rasp = 0.55}; }

Wave HarnessBells(Studio& studio, float seconds) {
  Wave bells;
  for (float at = 0; at < seconds; at += studio.Float(0.04, 0.16)) {
    bells.Layer(Clank(studio, 2300 + 260 * studio.Int(0, 3), 0.06), studio.Float(0.3, 1), at);
  }
  return bells;
}

}  // namespace

const Clip kTankIdle = Clip::Loop(
    "TankIdle", [](Studio& studio) -> Wave { return Engine(studio, 3.5, 24, TankMotor()).Blend(3).Level(0.6); });

const Clip kTankDrive = Clip::Loop("TankDrive", [](Studio& studio) -> Wave {
  Wave tank = Engine(studio, 4.5, 58, TankMotor());
  tank.Layer(Rattle(studio, 4.5, 15, 780), 0.5);
  // The tracks squeal, and the gears whine.
  const Curve squeal = studio.Wander(4.5, 3, 1900, 2500);
  tank.Layer(studio.Noise(4.5).BandPass(squeal, 60).Shape(studio.Wander(4.5, 4, 0, 1)), 0.13);
  return tank.Layer(Tone(4.5, 464, {1, 0.4}), 0.035).Cut(4.5).Blend(4).Level(0.75);
});

const Clip kTruckEngine = Clip::Loop("TruckEngine", [](Studio& studio) -> Wave {
  const Motor motor{.Cylinders = {1, 0.8, 0.9, 0.75}, .ExhaustHertz = 140, .Rasp = 0.3};
  return Engine(studio, 3.5, 48, motor).Layer(Tone(3.5, 384, {1, 0.3}), 0.04).Blend(3).Level(0.55);
});

const Clip kMotorcycleEngine = Clip::Loop("MotorcycleEngine", [](Studio& studio) -> Wave {
  return Engine(studio, 2.5, 28, {.Cylinders = {1, 0.75}, .ExhaustHertz = 185, .Rasp = 0.8}).Blend(2).Level(0.3);
});

const Clip kSledRunners = Clip::Loop("SledRunners", [](Studio& studio) -> Wave {
  Wave sled = studio.Noise(4.5).BandPass(studio.Wander(4.5, 2, 1200, 2000), 0.8).Level(0.6);
  sled.Layer(studio.Crackle(4.5, 900).BandPass(900), 0.7).Shape(studio.Wander(4.5, 5, 0.6, 1));
  sled.Layer(studio.Noise(4.5).LowPass(160), 0.4).Layer(HarnessBells(studio, 4.5), 0.3);
  return sled.Cut(4.5).Blend(4).Level(0.5);
});

const Clip kSledEnter("SledEnter", [](Studio& studio) -> Wave {
  Wave seat = Knock(studio, 170, 0.03).Layer(Creak(studio, 0.4, {{0, 45}, {0.4, 90}}, 620), 0.5, 0.1);
  return seat.Layer(HarnessBells(studio, 0.4), 0.3, 0.15).Level(0.55);
});

const Clip kSledExit("SledExit", [](Studio& studio) -> Wave {
  Wave seat = Creak(studio, 0.3, {{0, 90}, {0.3, 40}}, 680).Level(0.5);
  return seat.Layer(SnowCrunch(studio, 0.24), 1, 0.3).Layer(SnowCrunch(studio, 0.2), 0.7, 0.58).Level(0.55);
});

}  // namespace motti::clips
