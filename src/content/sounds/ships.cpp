/*
 * Builds the sounds of ships from foley parts and the studio's noise. The horn clips share Horn
 * for the blast and OverWater for what comes back across the sea. The engine and the bow wave are
 * baked longer than their loops and then folded to length, while the others place their parts at
 * set times. Mind the arguments: Add takes the start before the strength, and Layer the strength
 * before the start.
 */
#include "content/sounds/ships.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// Two pipes a minor third apart, which come up to pitch as the steam rises.
Wave Horn(Studio& studio, float seconds) {
  Wave horn = studio.Noise(seconds).BandPass(1300, 1).Level(0.3);
  for (const float hertz : {131.0f, 156.5f}) {
    // The times must rise, so a blast has to last longer than 0.22 s; the shortest here is 0.6.
    const Curve pitch{{0, hertz * 0.9}, {0.12, hertz}, {seconds - 0.1, hertz}, {seconds, hertz * 0.95}};
    horn.Add(Tone(seconds, pitch, Harmonics(18, 0.9)));
  }
  return horn.Boost(480, 2, 1.5).LowPass(2200).Drive(1.5).HighPass(60).Fade(0.07, 0.15);
}

Wave OverWater(Wave signal) { return signal.Echo(0.42, 0.2).Reverb(1.6, 0.4).Level(0.8); }

}  // namespace

const Clip kShipEngine = Clip::Loop("ShipEngine", [](Studio& studio) -> Wave {
  const Motor motor{.Cylinders = {1, 0.6, 0.8}, .ExhaustHertz = 95, .Rasp = 0.6, .BodyHertz = 380, .Hunting = 0.035};
  Wave engine = Engine(studio, 8.5, 12, motor).LowPass(1500);
  return engine.Layer(Tone(8.5, studio.Wander(8.5, 0.4, 71, 73), Harmonics(8, 1.2)), 0.22).Blend(8).Level(0.65);
});

const Clip kBowWave = Clip::Loop("BowWave", [](Studio& studio) -> Wave {
  Wave water = studio.Noise(7).BandPass(studio.Wander(7, 1.2, 500, 1300), 0.6).Shape(studio.Wander(7, 1.5, 0.4, 1));
  water.Blend(6).Level(0.7);
  for (int wave = 0; wave < 7; ++wave) {
    water.Layer(Splash(studio, 1.6).Fade(0.4, 0.3), studio.Float(0.3, 0.6), wave * 0.85 + studio.Float(0, 0.4));
  }
  // The last splash starts between 5.1 and 5.5 s and runs past the loop's end. Wrap carries the
  // overhang round to the start, where a cut would break the splash off at the seam.
  return water.Wrap(6).Level(0.6);
});

const Clip kHornLong("HornLong", [](Studio& studio) { return OverWater(Horn(studio, 2.6)); });

const Clip kHornShort("HornShort", [](Studio& studio) { return OverWater(Horn(studio, 0.8)); });

// The second blast starts at 0.85 s, a quarter of a second after the first ends. They are joined
// before OverWater, so the echo of the first runs on under the second.
const Clip kHornDouble("HornDouble",
                       [](Studio& studio) { return OverWater(Horn(studio, 0.6).Add(Horn(studio, 0.7), 0.85)); });

const Clip kShipsBellDouble("ShipsBellDouble", [](Studio& studio) -> Wave {
  return Bell(studio, 880, 0.4).Add(Bell(studio, 880, 0.45), 0.32).Trim().Level(0.6);
});

const Clip kAnchorDrop("AnchorDrop", [](Studio& studio) -> Wave {
  Wave anchor = Rattle(studio, 2.2, {{0, 12}, {0.6, 34}, {2.2, 10}}, 620).Fade(0, 0.5);
  // The splash comes at 0.55 s, just as the chain nears its fastest at 0.6, and the clank at 2.2,
  // where the chain stops.
  anchor.Layer(Splash(studio, 1.4), 0.9, 0.55).Layer(Clank(studio, 240, 0.1), 0.9, 2.2);
  return anchor.Reverb(0.6, 0.4).Level(0.8);
});

const Clip kMineDrop("MineDrop", [](Studio& studio) -> Wave {
  Wave mine = Clank(studio, 280, 0.08).Level(0.6).Layer(Rattle(studio, 0.45, 22, 420), 0.35, 0.08);
  // The rattle ends at 0.08 + 0.45 = 0.53 s and the splash waits until 0.65: that is the fall.
  return mine.Layer(Splash(studio, 1.5), 1, 0.65).Level(0.75);
});

const Clip kTowLine("TowLine", [](Studio& studio) -> Wave {
  Wave line = Rattle(studio, 0.4, 18, 750).Level(0.6).Layer(Clank(studio, 300, 0.08), 1, 0.42);
  return line.Layer(Creak(studio, 0.9, {{0, 25}, {0.9, 75}}, 380), 0.7, 0.55).Level(0.65);
});

const Clip kShipSinking("ShipSinking", [](Studio& studio) -> Wave {
  Wave wreck = Creak(studio, 3.5, {{0, 70}, {1.2, 42}, {2, 55}, {3.5, 22}}, 210);
  for (int gulp = 0; gulp < 5; ++gulp) {
    // Each gulp is duller and weaker than the one before: 1800 Hz at 0.8 for the first, 680 at 0.4
    // for the fifth. An eighth would take the cut-off below zero.
    wreck.Layer(Splash(studio, 2).LowPass(1800 - gulp * 280).Fade(0.25, 0.3), 0.8 - gulp * 0.1, gulp * 0.8);
  }
  return wreck.Reverb(1.5, 0.6).Level(0.8);
});

}  // namespace motti::clips
