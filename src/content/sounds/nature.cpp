/*
 * Makes the outdoor sounds, all but the splash as loops. Continuous noise is made longer than its
 * loop and closed with Blend; separate events are placed in an empty Wave and closed with Wrap at
 * the loop's exact length.
 */
#include "content/sounds/nature.h"

#include "content/sounds/foley.h"

namespace motti::clips {
namespace {

using namespace foley;

Wave Breath(Studio& studio, float seconds, float hertz) {
  return studio.Noise(seconds).BandPass(hertz, 1.6).Boost(hertz * 2.4, 4, 1.5).Fade(seconds * 0.25, seconds * 0.7);
}

}  // namespace

const Clip kWind = Clip::Loop("Wind", [](Studio& studio) -> Wave {
  constexpr float kSeconds = 18;
  // A gust is both louder and higher.
  const Curve gusts = studio.Wander(kSeconds, 0.55, 0.45, 1).Times(studio.Wander(kSeconds, 2.3, 0.85, 1));
  Wave wind;
  // The gust curve stays between about 0.38 and 1, so this edge moves between roughly 237 and 620
  // Hz.
  wind.Layer(studio.Noise(kSeconds).LowPass(gusts.Times(620)).HighPass(60), 1);
  wind.Layer(studio.Noise(kSeconds).BandPass(gusts.Times(820), 16), 0.4);
  wind.Layer(studio.Noise(kSeconds).BandPass(gusts.Times(1350), 22).Shape(gusts), 0.17);
  wind.Layer(studio.Noise(kSeconds).BandPass(3200, 0.8).Shape(gusts), 0.1);  // driven snow
  // The two seconds beyond the 16 s loop are there to blend the seam.
  return wind.Shape(gusts).Blend(kSeconds - 2).Level(0.3);
});

const Clip kFireBurning =
    Clip::Loop("FireBurning", [](Studio& studio) -> Wave { return Fire(studio, 6.5).Blend(6).Level(0.65); });

const Clip kWaterSplash("WaterSplash", [](Studio& studio) -> Wave { return Splash(studio, 1.3).Level(0.75); });

const Clip kHooves = Clip::Loop("Hooves", [](Studio& studio) -> Wave {
  constexpr float kStride = 0.44;
  constexpr int kStrides = 6;
  Wave hooves;
  for (int stride = 0; stride < kStrides; ++stride) {
    for (const float beat : {0.05f, 0.24f, 0.43f, 0.66f}) {
      Wave hoof = Knock(studio, studio.Float(380, 520), 0.008).Layer(Thud(studio, 170).Decay(0.03), 0.8);
      hoof.Layer(studio.Crackle(0.06, 3000).BandPass(3000).Decay(0.02), 0.4);
      // Later beats strike harder, from 0.58 to 0.95, and the longest gap follows the fourth,
      // which gives the gallop its lilt.
      hooves.Layer(hoof, 0.55 + beat * 0.6, (stride + beat + studio.Float(0, 0.025)) * kStride);
    }
  }
  return hooves.Wrap(kStrides * kStride).Level(0.65);
});

const Clip kReindeerBreathing = Clip::Loop("ReindeerBreathing", [](Studio& studio) -> Wave {
  Wave team;
  for (int breath = 0; breath < 4; ++breath) {
    const float at = breath * 0.9 + studio.Float(0, 0.08);
    // The second, fainter breath ends by 3.53 s at the latest, just inside the 3.6 s loop.
    team.Layer(Breath(studio, 0.36, studio.Float(520, 680)), 1, at).Layer(Breath(studio, 0.3, 1000), 0.35, at + 0.45);
  }
  return team.Wrap(3.6).Level(0.35);
});

const Clip kReindeerGrunts = Clip::Loop("ReindeerGrunts", [](Studio& studio) -> Wave {
  Wave deer;
  for (const float at : {1.0f, 1.45f, 6.2f}) deer.Layer(Cry(studio, 0.3, {{0, 72}, {0.3, 48}}, kUh, kOh, 0.6), 1, at);
  for (const float at : {3.4f, 8.3f}) deer.Layer(Breath(studio, 0.5, 600), 0.4, at);
  // Wrapping at 10 s keeps silence after the last breath, which ends at 8.8.
  return deer.Wrap(10).Level(0.5);
});

}  // namespace motti::clips
