/*
 * Makes the sounds of men walking and skiing, and their cries without words. The two loops lay out
 * evenly timed paces or glides and hand the exact length of the cycle to Wrap. The cries are rows
 * of numbers that Crying turns into recipes, each varied anew on every take.
 */
#include "content/sounds/bodies.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

// How the pitch goes, as multiples of where it peaks.
struct Outcry {
  float Seconds;
  // The peak, reached 18% of the way through; Start and End are shares of it.
  float Hertz;
  float Start;
  float End;
  Vowel To;
  float Hoarseness;
  float Peak;
};

// Every take is another man.
Clip::Recipe Crying(const Outcry& outcry) {
  // The outcry is captured by value, since the rows below are temporaries that are gone before the
  // recipe runs.
  return [=](Studio& studio) -> Wave {
    const float seconds = outcry.Seconds * studio.Float(0.8, 1.25);
    const float hertz = outcry.Hertz * studio.Float(0.82, 1.2);
    const Curve pitch{{0, hertz * outcry.Start},
                      {seconds * 0.18, hertz},
                      {seconds * 0.6, hertz * 0.94},
                      {seconds, hertz * outcry.End}};
    Wave cry = Cry(studio, seconds, pitch, studio.Int(0, 3) == 0 ? kEh : kAh, outcry.To, outcry.Hoarseness);
    return cry.Reverb(0.5, 0.2).Trim().Level(outcry.Peak);
  };
}

}  // namespace

const Clip kFootsteps = Clip::Loop("Footsteps", [](Studio& studio) -> Wave {
  constexpr float kPace = 0.46;
  constexpr int kPaces = 8;
  Wave steps;
  for (int pace = 0; pace < kPaces; ++pace) {
    const float at = pace * kPace + studio.Float(0.01, 0.035);
    steps.Layer(SnowCrunch(studio, studio.Float(0.19, 0.25)), pace % 2 == 0 ? 1 : 0.8, at);
    steps.Layer(Scrape(studio, 0.2, 2600), 0.04, at + 0.22);  // the coat
  }
  return steps.Wrap(kPaces * kPace).Level(0.45);
});

const Clip kSkiing = Clip::Loop("Skiing", [](Studio& studio) -> Wave {
  constexpr float kGlide = 0.85;
  constexpr int kGlides = 4;
  Wave skis;
  for (int glide = 0; glide < kGlides; ++glide) {
    Wave hiss = studio.Noise(1.2).BandPass({{0, 1300}, {0.25, studio.Float(2300, 2900)}, {1.2, 1500}}, 1).Level(1);
    hiss.Layer(studio.Crackle(1.2, 1400).BandPass(1100), 0.8).Shape({{0, 0}, {0.2, 1}, {0.6, 0.45}, {1.2, 0}});
    // A hiss of 1.2 seconds overlaps the next glide, 0.85 later, and the last runs to 3.75
    // seconds, past the 3.4 given to Wrap.
    skis.Layer(hiss, 1, glide * kGlide).Layer(SnowCrunch(studio, 0.09), 0.6, glide * kGlide + 0.05);
  }
  return skis.Wrap(kGlides * kGlide).Level(0.42);
});

// Before chance is applied, the bark lasts 0.3 seconds, rises from 188 to 235 hertz and falls to
// about 200.
const Phrase kBark("Bark", 4, Crying({0.3, 235, 0.8, 0.85, {380, 2050}, 0.4, 0.45}));
const Phrase kWarCry("WarCry", 3, Crying({1.4, 225, 0.65, 0.8, kAh, 0.75, 0.45}));
const Phrase kGrunt("Grunt", 4, Crying({0.26, 165, 0.95, 0.6, kUh, 0.65, 0.38}));
const Phrase kGroan("Groan", 5, Crying({0.7, 185, 0.85, 0.55, kOh, 0.55, 0.38}));
const Phrase kScream("Scream", 4, Crying({1, 330, 0.7, 0.45, kUh, 0.6, 0.45}));

}  // namespace motti::clips
