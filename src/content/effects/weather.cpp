// What fills the air around the player.
#include "content/effects/effects.h"
#include "content/effects/sprays.h"

namespace motti::effects {
namespace {

using namespace sprays;

// The count is a single burst and no Life is given. Flakes are drawn out only in a wind above 5,
// which of the snowfalls below just kBlizzard has.
constexpr Spray Flakes(int count, float reach, float size, float wind) {
  return {.Shape = Sprite::kFlake,
          .Burst = count,
          .Speed = {wind * 0.5f, wind},
          .Reach = {reach, reach * 0.6f, reach},
          .Lift = -1.2f,
          .Flutter = 0.25f,
          .Size = {size * 0.6f, size},
          .Stretch = wind > 5 ? 0.02f : 0,
          .Young = kSnow,
          .Glow = 0.12f,
          .Fills = true};
}

// Small flakes close by and larger ones further off read as one deep snowfall.
Effect Snowfall(int count, float wind) { return {{Flakes(count, 24, 0.11f, wind), Flakes(count, 7, 0.04f, wind)}}; }

// Stretch falls as the wind rises, so their product stays 5: 1.25 at wind 4 and about 0.42 at wind
// 12. A wind of 0 would divide by zero.
constexpr Spray Veils(int count, float wind, float alpha) {
  return {.Burst = count,
          .Speed = {wind * 0.6f, wind},
          .Reach = {30, 1.4f, 30},
          .Flutter = 0.3f,
          .Size = {0.9f, 1.8f},
          .Stretch = 5 / wind,
          .Young = kSnow.WithAlpha(alpha),
          .Fills = true};
}

}  // namespace

// The count goes to each of the two layers, so 500 means 1000 flakes in all, and kBlizzard has
// 6800.
const Effect kLightSnowfall = Snowfall(500, 0.6f);
const Effect kSnowfall = Snowfall(1300, 1.2f);
const Effect kHeavySnowfall = Snowfall(2600, 2.2f);
const Effect kBlizzard = Snowfall(3400, 13);

// Count, wind and alpha rise together from one drift to the next.
const Effect kLightDrift{{Veils(60, 4, 0.22f)}};
const Effect kDrift{{Veils(110, 7, 0.3f)}};
const Effect kHeavyDrift{{Veils(180, 12, 0.38f)}};

const Effect kSpeedStreaks{{{.Shape = Sprite::kStreak,
                             .Burst = 70,
                             .Speed = {1},
                             .Reach = {22, 14, 40},
                             .Size = {0.04f, 0.07f},
                             .Stretch = 4,
                             .Young = kSnow.WithAlpha(0.3f),
                             .Fills = true}}};

}  // namespace motti::effects
