// The noises that the recipes share. Each comes at a peak of 1, ready for Wave::Layer.
#pragma once

#include <vector>

#include "platform/audio/studio.h"

namespace motti::foley {

// How one weapon sounds: a crack, a body and a tail.
struct Report {
  float Crack;      // its share of the sharp first snap
  float BodyHertz;  // where the blast's colour settles
  float BodyTime;
  float ThumpHertz;
  float TailTime;  // of the echo from the woods
};
Wave Gunshot(Studio& studio, const Report& report);
Wave Burst(Studio& studio, const Report& report, int rounds, float rounds_per_minute);
// A size of 1 is a field gun's shell.
Wave Explosion(Studio& studio, float size);

// Blows on metal, on wood, and on something soft.
Wave Clank(Studio& studio, float hertz, float decay);
Wave Knock(Studio& studio, float hertz, float decay);
Wave Thud(Studio& studio, float hertz);
Wave Bell(Studio& studio, float hertz, float decay);
// Links, gears or track plates that strike that many times a second.
Wave Rattle(Studio& studio, float seconds, const Curve& per_second, float hertz);

Wave Scrape(Studio& studio, float seconds, const Curve& hertz);
Wave Creak(Studio& studio, float seconds, const Curve& slips_per_second, float hertz);
Wave Whoosh(Studio& studio, float seconds, float hertz);
Wave SnowCrunch(Studio& studio, float seconds);
Wave Splash(Studio& studio, float seconds);
Wave Fire(Studio& studio, float seconds);

struct Motor {
  std::vector<float> Cylinders;  // how hard each fires
  float ExhaustHertz;
  float Rasp;
  float BodyHertz = 750;  // where the casing and the air about it ring
  float Hunting = 0.03f;  // how far its speed strays from the set one, as a share
};
// Its speed hunts about the set one over seconds, and its level with it; no two cycles are quite alike.
Wave Engine(Studio& studio, float seconds, const Curve& firings_per_second, const Motor& motor);

// The first two resonances of the mouth.
struct Vowel {
  float Low;
  float High;
};
inline constexpr Vowel kAh{780, 1250};
inline constexpr Vowel kEh{600, 1750};
inline constexpr Vowel kUh{560, 1100};
inline constexpr Vowel kOh{480, 850};
// A wordless voice that glides from one vowel to another. Hoarseness is 0..1.
Wave Cry(Studio& studio, float seconds, const Curve& hertz, Vowel from, Vowel to, float hoarseness);

}  // namespace motti::foley
