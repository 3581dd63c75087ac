#include "content/sounds/vehicles.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// A tank's diesel is big and slow, and its casing rings low.
Motor TankMotor(float hunting) {
  return {.Cylinders = {1, 0.6, 0.85, 0.55}, .ExhaustHertz = 105, .Rasp = 0.55, .BodyHertz = 480, .Hunting = hunting};
}

Wave HarnessBells(Studio& studio, float seconds) {
  Wave bells;
  for (float at = 0; at < seconds; at += studio.Float(0.04, 0.16)) {
    bells.Layer(Clank(studio, 2300 + 260 * studio.Int(0, 3), 0.06), studio.Float(0.3, 1), at);
  }
  return bells;
}

}  // namespace

// Every engine loops for long enough that its hunting and its stumbles do not come round again as a pattern.
const Clip kTankIdle = Clip::Loop("TankIdle", [](Studio& studio) -> Wave {
  Wave tank = Engine(studio, 7.5, 24, TankMotor(0.05)).LowPass(2200);
  // The injectors knock, and the idle turret motor hums.
  tank.Layer(studio.Noise(7.5).BandPass(2600, 3).Modulate(studio.Pulses(7.5, 24, {1, 0, 0.7, 0}, 0.3)), 0.08);
  return tank.Layer(Tone(7.5, 96, {1, 0.5, 0.2}), 0.05).Blend(7).Level(0.6);
});

const Clip kTankDrive = Clip::Loop("TankDrive", [](Studio& studio) -> Wave {
  // The hull muffles the diesel's highs; the links of the tracks clatter on the wheels outside.
  Wave tank = Engine(studio, 8.5, 58, TankMotor(0.03)).LowPass(1600);
  tank.Layer(Rattle(studio, 8.5, studio.Wander(8.5, 0.7, 13, 17), 780), 0.8);
  // The tracks squeal, and the gears whine.
  const Curve squeal = studio.Wander(8.5, 3, 1900, 2500);
  tank.Layer(studio.Noise(8.5).BandPass(squeal, 60).Shape(studio.Wander(8.5, 4, 0, 1)), 0.2);
  return tank.Layer(Tone(8.5, studio.Wander(8.5, 0.6, 455, 472), {1, 0.4}), 0.035).Cut(8.5).Blend(8).Level(0.75);
});

// A lorry's petrol four: quicker and lighter than a tank, with a sheet-metal body that shakes.
const Clip kTruckEngine = Clip::Loop("TruckEngine", [](Studio& studio) -> Wave {
  const Motor motor{.Cylinders = {1, 0.8, 0.9, 0.75}, .ExhaustHertz = 200, .Rasp = 0.45, .BodyHertz = 1300};
  Wave truck = Engine(studio, 7.5, 44, motor).HighPass(160);
  truck.Layer(Rattle(studio, 7.5, studio.Wander(7.5, 1.5, 5, 11), 1400), 0.3);
  return truck.Layer(Tone(7.5, studio.Wander(7.5, 0.5, 376, 392), {1, 0.3}), 0.1).Blend(7).Level(0.85);
});

// A flat twin: an uneven, popping bark with no weight below. The rider hears it at full volume whatever his speed, so
// it is baked quieter than the tank and the airplane that he hears from their seats.
const Clip kMotorcycleEngine = Clip::Loop("MotorcycleEngine", [](Studio& studio) -> Wave {
  const Motor motor{.Cylinders = {1, 0.7}, .ExhaustHertz = 300, .Rasp = 0.9, .BodyHertz = 1800, .Hunting = 0.05};
  Wave bike = Engine(studio, 7, 28, motor).HighPass(140);
  // The chain.
  bike.Layer(studio.Noise(7).BandPass(studio.Wander(7, 2, 3600, 4200), 8).Shape(studio.Wander(7, 6, 0.3, 1)), 0.06);
  return bike.Drive(1.6).Blend(6.5).Level(0.38);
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
