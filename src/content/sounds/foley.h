// The noises that the recipes share. Each comes at a peak of 1, ready for Wave::Layer.
#pragma once

#include <vector>

#include "platform/audio/studio.h"

namespace motti::foley {

// How one weapon sounds: a crack, a body and a tail. The crack is the snap of the muzzle and, for a bullet faster than
// sound, its bang; it is over in a millisecond or two, and stands well clear of the body, the blast's roar, which sets
// the weapon's colour. The tail is what comes back from the woods, and from far hills rolls on for seconds.
struct Report {
  float Crack;       // its peak against the body's: above 1 for small arms, under 1 for heavy guns
  float CrackHertz;  // the lowest of its colour
  float BodyHertz;   // where the blast's colour settles
  float BodyTime;
  float ThumpHertz;  // the boom under it
  float TailTime;    // of the echo from the woods
  float Echo = 0.3;  // its peak against the body's
  float Roll = 0;    // how strongly thunder rolls back from far off, 0 to about 1.6
  float Boom = 0.7;  // the boom's peak against the roar's: little for small arms, most for heavy guns
};
Wave Gunshot(Studio& studio, const Report& report);
Wave Burst(Studio& studio, const Report& report, int rounds, float rounds_per_minute);
// How one burst sounds: the same crack, body and tail as a shot, and what it throws up falling back.
struct Blast {
  float Size;          // 1 is a field gun's shell
  float Crack = 1;     // under a blanket of earth and snow, a mine's is dull
  float Roll = 0.5;    // 0 to about 1.5
  float Earth = 0.15;  // clods and snow coming down, against the body's peak
  float Boom = 0.7;
};
Wave Explosion(Studio& studio, const Blast& blast);
// Thunder from far off: slow swells of rumble that die away over those seconds.
Wave Rolling(Studio& studio, float seconds, float hertz);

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
