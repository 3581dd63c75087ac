// Fires, smoke, and what engines and runners leave behind them.
#include "content/effects/effects.h"
#include "content/effects/sprays.h"

namespace motti::effects {
namespace {

using namespace sprays;

// `bed` is half the size of what burns.
Effect Fire(float height, Vec3 bed, Spray smoke) {
  // The flames take their speed, lift and size from this. A tall bed shortens them: kTreeFire gets
  // 5 - 2.45 = 2.55, while kCampFire with its flat bed gets 0.55. It stays positive only while
  // bed.y is below about 0.7 of height.
  const float tongue = height * 0.5f - bed.y * 0.7f;
  // Glare is a single burst, so Steady turns it into 4 a second; at half a second each, about two
  // glows overlap and the light never drops out. Flames come thicker from a tall bed, 26 a second
  // for kCampFire and 54 for kTreeFire, and the closing value grows with height from 9.3 to 36.
  return {{smoke,
           Steady(Glare(height * 1.8f, 0.5f, kFlameYellow.MixedWith(kFlameRed, 0.5f).WithAlpha(0.16f)), 4),
           {.Shape = Sprite::kFlame,
            .Rate = 26 + bed.y * 8,
            .Life = {0.5f, 0.9f},
            .Speed = {tongue * 0.5f, tongue},
            .Spread = 10,
            .Upright = true,
            .Reach = bed,
            .Lift = tongue * 2.2f,
            .Windage = 0.15f,
            .Size = {tongue * 1.1f, tongue * 1.8f},
            .Growth = 0.45f,
            .Young = kWhiteHot.MixedWith(kFlameYellow, 0.6f),
            .Old = kFlameRed,
            .FadeIn = 0.15f,
            .FadeOut = 0.5f,
            .Glow = 1},
           {.Shape = Sprite::kFlake,
            .Rate = 5,
            .Life = {1, 2.2f},
            .Speed = {height * 0.5f, height},
            .Spread = 20,
            .Upright = true,
            .Reach = bed,
            .Drag = 0.4f,
            .Windage = 0.5f,
            .Flutter = 0.2f,
            .Size = {0.03f + height * 0.01f},
            .Young = kFlameYellow,
            .Old = kFlameRed,
            .Glow = 1}},
          0,
          Colour::Hex(0xff9440),
          6 + height * 3};
}

// Changes EmitShare on its own copy and nothing else, so the rate, life and size given to Column
// still hold.
constexpr Spray Sparing(Spray spray, float emit_share) {
  spray.EmitShare = emit_share;
  return spray;
}

// Sets no Burst, so `rate` is the only amount named here. The caller's alpha is kept as it comes,
// which is how kDust stays fainter than kSnowDust.
constexpr Spray Raised(float rate, Colour colour) {
  return {.Rate = rate,
          .EmitShare = 0.5f,
          .Life = {1, 1.8f},
          .Speed = {0.5f, 1.8f},
          .Spread = 60,
          .Upright = true,
          .Reach = {0.5f, 0, 0.3f},
          .Drag = 2,
          .Windage = 0.4f,
          .Size = {0.4f, 0.7f},
          .Growth = 3.5f,
          .Young = colour,
          .FadeOut = 0.9f};
}

// The alpha of 0.65 shows only in kSteam; chimney smoke and the smoke screen put their own in its
// place.
constexpr Colour kVapour = Colour::Hex(0xeef0f3, 0.65f);

}  // namespace

// Fire is not constexpr, so these three may be filled in at program start. A static initialiser in
// another source file must not count on them being ready.
const Effect kCampFire = Fire(1.1f, {0.16f, 0, 0.16f}, Column(2, 0.35f, 5, kGreySmoke.WithAlpha(0.35f), kPowderSmoke));
const Effect kFire = Fire(3, {0.8f, 0.1f, 0.8f}, Column(2.5f, 1.2f, 7, kSoot, kGreySmoke));
const Effect kTreeFire = Fire(10, {1.1f, 3.5f, 1.1f}, Column(1.5f, 2.4f, 8, kSoot, kGreySmoke));
const Effect kWreckSmoke{{Column(2.2f, 1.6f, 11, kSoot, kGreySmoke)}};
// Few but large and long-lived puffs: 1.3 a second, living 9.5 seconds on average, keep about 12
// in the air. A shorter life thins the screen just as a lower rate does.
const Effect kSmokeScreen{{{.Rate = 1.3f,
                            .Life = {8, 11},
                            .Speed = {1, 4},
                            .Spread = 85,
                            .Upright = true,
                            .Drag = 0.5f,
                            .Lift = 0.1f,
                            .Windage = 0.4f,
                            .Size = {5, 7},
                            .Growth = 2.8f,
                            .Young = kVapour.WithAlpha(0.85f),
                            .Old = kPowderSmoke,
                            .FadeIn = 0.1f}}};

const Effect kChimneySmoke{{Sparing(Column(3, 0.5f, 7, kPowderSmoke, kVapour.WithAlpha(0.35f)), 0.2f)}};
const Effect kFunnelSmoke{{Sparing(Column(3, 1.1f, 6, kSoot.WithAlpha(0.6f), kGreySmoke), 0.1f)}};
const Effect kSteam{{Sparing(Column(3, 0.9f, 3.5f, kVapour, kVapour), 0.16f)}};
const Effect kExhaust{{{.Rate = 7,
                        .EmitShare = 0.16f,
                        .Life = {0.7f, 1.4f},
                        .Speed = {0.5f, 2.5f},
                        .Spread = 30,
                        .Drag = 2,
                        .Lift = 0.8f,
                        .Windage = 0.5f,
                        .Size = {0.2f, 0.35f},
                        .Growth = 4.5f,
                        .Young = kGreySmoke.WithAlpha(0.3f),
                        .FadeOut = 0.9f}}};

const Effect kDust{{Raised(6, kDustBrown.WithAlpha(0.35f))}};
const Effect kSnowDust{{Raised(6, kSnow.WithAlpha(0.5f))}};
// The rate and the count are both 0 in the debris, and the rate is 0 in the raised snow, so these
// sprays set look and motion but no amount. The same goes for the debris in kWake.
const Effect kSnowSpray{{Raised(0, kSnow.WithAlpha(0.4f)), Steady(Debris(0, 3, 0.06f, kSnow), 0)}};
const Effect kWake{{{.EmitShare = 0.5f,
                     .Life = {3, 5},
                     .Speed = {0.3f, 1.5f},
                     .Reach = {1.2f, 0, 1},
                     .Drag = 0.4f,
                     .Size = {1.5f, 2.5f},
                     .Growth = 3,
                     .Young = kSnow.WithAlpha(0.5f),
                     .FadeOut = 0.9f,
                     .Level = true},
                    Steady(Debris(0, 3.5f, 0.14f, kSnow), 0)}};

}  // namespace motti::effects
