// Explosions and splashes.
#include "content/effects/effects.h"
#include "content/effects/sprays.h"

namespace motti::effects {
namespace {

using namespace sprays;

// Flame that shoots out and is soon held back by a strong drag. Speed, lift and sprite size all
// follow `size`: at 10 the sprites start at 10 to 40 and measure 3.5 to 5.5. The shortest-lived
// last 0.6 of `seconds`.
constexpr Spray Ball(int count, float size, float seconds) {
  return {.Burst = count,
          .Life = {seconds * 0.6f, seconds},
          .Speed = {size, size * 4},
          .Spread = 75,
          .Upright = true,
          .Drag = 7,
          .Lift = size * 3,
          .Size = {size * 0.35f, size * 0.55f},
          .Growth = 1.9f,
          .Young = kWhiteHot,
          .Old = kFlameRed,
          .FadeIn = 0,
          .FadeOut = 0.5f,
          .Glow = 1};
}

// The dust that runs out along the ground.
constexpr Spray Skirt(float size) {
  // The wide spread, and a reach without height, keep the dust low. Its count and life are fixed,
  // so a larger burst throws it wider but not for longer.
  return {.Burst = 7,
          .Life = {1.4f, 2.4f},
          .Speed = {size * 0.5f, size * 1.6f},
          .Spread = 90,
          .Upright = true,
          .Reach = {size * 0.4f, 0, size * 0.4f},
          .Drag = 3,
          .Windage = 0.4f,
          .Size = {size * 0.3f, size * 0.45f},
          .Growth = 2.4f,
          .Young = kDustBrown,
          .Old = kPowderSmoke,
          .FadeOut = 0.8f};
}

// Smoke that climbs in a narrow cone and drifts with the wind. The caller picks the young colour,
// while the old one is grey for all.
constexpr Spray Billow(int count, float size, float seconds, Colour young) {
  return {.Burst = count,
          .Life = {seconds * 0.6f, seconds},
          .Speed = {size * 0.2f, size * 1.3f},
          .Spread = 32,
          .Upright = true,
          .Drag = 1.2f,
          .Lift = 0.6f,
          .Windage = 0.6f,
          .Size = {size * 0.45f, size * 0.7f},
          .Growth = 2.6f,
          .Young = young,
          .Old = kGreySmoke.WithAlpha(0.4f),
          .FadeIn = 0.03f,
          .FadeOut = 0.8f};
}

Effect Burst(float size) {
  // A larger burst also lasts longer, though not in proportion: the fountain gets 1.16 s at size
  // 2.6 and 2.2 s at size 10.
  const float seconds = 0.8f + size * 0.14f;
  return {{Skirt(size), Fountain(14, size * 1.7f, seconds, kEarth.WithAlpha(0.9f)),
           Debris(26, 7 + size * 1.3f, 0.1f + size * 0.035f, kEarth), Ball(8, size, 0.25f + size * 0.035f),
           Sparks(14, 10 + size * 3, 0.02f * size), Glare(size * 3, 0.18f)},
          0,
          kFlameYellow,
          size * 5};
}

Effect Splash(float height) {
  // The same timing serves the rings, the fountain and the spray. A height of 10 gives 2.2 s, and
  // the rings last up to 1.8 times that, nearly 4 s, so they still spread after the water has
  // fallen.
  const float seconds = 0.6f + height * 0.16f;
  return {{{.Shape = Sprite::kRing,
            .Burst = 2,
            .Life = {seconds, seconds * 1.8f},
            .Size = {height * 0.2f},
            .Growth = 7,
            .Young = kSnow,
            .FadeOut = 0.9f,
            .Level = true},
           Fountain(12, height, seconds, Colour::Hex(0xe4eef5, 0.8f)),
           Debris(14, 3 + height, 0.03f + height * 0.015f, kSnow)}};
}

}  // namespace

const Effect kSmallBurst = Burst(2.6f);
const Effect kMediumBurst = Burst(5.5f);
const Effect kLargeBurst = Burst(10);
// The smoke is kept apart from the fire, so that a burst can be shown without it. The sizes stay
// close to those of the bursts above: 2.8 beside 2.6, then 5.5 and 10.
const Effect kSmallBurstSmoke{{Billow(4, 2.8f, 8, kGreySmoke)}};
const Effect kMediumBurstSmoke{{Billow(6, 5.5f, 11, kSoot.WithAlpha(0.6f))}};
const Effect kLargeBurstSmoke{{Billow(7, 10, 14, kSoot.WithAlpha(0.7f))}};
// Unlike Burst it throws up no earth and no dust. The soot lasts up to 5 s and the flame 1.1 s, so
// black smoke remains when the fire is out.
const Effect kFireball{{Billow(6, 6, 5, kSoot), Debris(14, 14, 0.4f, kSoot.WithAlpha(1)), Ball(12, 6, 1.1f),
                        Sparks(22, 24, 0.1f), Glare(18, 0.35f)},
                       0,
                       kFlameYellow,
                       35};
// Without Upright or Lift the smoke is not sent upwards. It flies out, is checked by the drag and
// then drifts with the wind.
const Effect kFlakPuff{{{.Burst = 6,
                         .Life = {3, 5},
                         .Speed = {3, 9},
                         .Drag = 4,
                         .Windage = 0.6f,
                         .Size = {2.5f, 3.5f},
                         .Growth = 2,
                         .Young = kSoot,
                         .FadeIn = 0.01f},
                        Ball(3, 3.5f, 0.2f),
                        Sparks(10, 30, 0.12f),
                        Glare(11, 0.14f)}};

const Effect kSmallSplash = Splash(1);
const Effect kSplash = Splash(10);

}  // namespace motti::effects
