#include "content/sounds/bodies.h"

#include "content/sounds/foley.h"

namespace motti::clips {

using namespace foley;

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
    skis.Layer(hiss, 1, glide * kGlide).Layer(SnowCrunch(studio, 0.09), 0.6, glide * kGlide + 0.05);
  }
  return skis.Wrap(kGlides * kGlide).Level(0.42);
});

}  // namespace motti::clips
