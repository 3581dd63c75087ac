// The sprays that several effects are made of, each for a given size in metres.
#pragma once

#include "platform/render/effect.h"

namespace motti::sprays {

inline constexpr Colour kWhiteHot = Colour::Hex(0xffeeb4);
inline constexpr Colour kFlameYellow = Colour::Hex(0xffb43c);
inline constexpr Colour kFlameRed = Colour::Hex(0xd2400f);
inline constexpr Colour kSoot = Colour::Hex(0x1f1d1c, 0.85f);
inline constexpr Colour kGreySmoke = Colour::Hex(0x77736f, 0.6f);
inline constexpr Colour kPowderSmoke = Colour::Hex(0xb9b8b6, 0.5f);
inline constexpr Colour kEarth = Colour::Hex(0x3d3026);
inline constexpr Colour kDustBrown = Colour::Hex(0x8d7c66, 0.6f);
inline constexpr Colour kSnow = Colour::Hex(0xf6f9ff, 0.85f);
// For Lift, where negative values pull down: the acceleration of gravity in metres per second
// squared.
inline constexpr float kFalls = -9.8f;

// The same spray, kept up at that many a second.
constexpr Spray Steady(Spray spray, float rate) {
  // Burst has to be cleared, or a spray such as Glare would still give its one-off puff on top of
  // the steady rate. The spray is a copy, so the caller's own is untouched.
  spray.Burst = 0;
  spray.Rate = rate;
  return spray;
}

// Size and life are single values, so repeated glows look alike. Under Steady, rate times
// `seconds` is the number alive at once; below 1 the glow blinks.
constexpr Spray Glare(float size, float seconds, Colour colour = kFlameYellow.WithAlpha(0.7f)) {
  return {.Shape = Sprite::kGlow,
          .Burst = 1,
          .Life = {seconds},
          .Size = {size},
          .Young = colour,
          .FadeIn = 0,
          .Glow = 1,
          .Attached = true};
}

// The slowest spark has 0.4 of `speed`, so kMetalImpact throws them at 3.2 to 8.
constexpr Spray Sparks(int count, float speed, float size) {
  return {.Shape = Sprite::kStreak,
          .Burst = count,
          .Life = {0.2f, 0.7f},
          .Speed = {speed * 0.4f, speed},
          .Drag = 1,
          .Lift = kFalls,
          .Size = {size},
          .Stretch = 0.035f,
          .Young = kWhiteHot,
          .Old = kFlameRed,
          .FadeIn = 0,
          .Glow = 1};
}

// Solid bits that are thrown up and fall back.
constexpr Spray Debris(int count, float speed, float size, Colour colour) {
  // Life grows with speed so that faster bits have time to come down. At speed 4 they live 0.55 to
  // 0.76 s, while a straight throw up and back at that speed takes about 0.8 s.
  return {.Shape = Sprite::kChip,
          .Burst = count,
          .Life = {speed * 0.1f + 0.15f, speed * 0.14f + 0.2f},
          .Speed = {speed * 0.45f, speed},
          .Spread = 42,
          .Upright = true,
          .Drag = 0.3f,
          .Lift = kFalls,
          .Size = {size * 0.4f, size},
          .Young = colour,
          .FadeIn = 0,
          .FadeOut = 0.2f};
}

// Narrow plumes of earth, snow or water that shoot up to about that height.
constexpr Spray Fountain(int count, float height, float seconds, Colour colour) {
  // Speed goes with height over time and Lift with height over time squared, so the arc keeps its
  // shape at other sizes. For 0.8 high in 0.8 s the speeds are 1.2 to 5 and the Lift is -2.5.
  // `seconds` must not be 0.
  return {.Burst = count,
          .Life = {seconds * 0.7f, seconds},
          .Speed = {height * 1.2f / seconds, height * 5 / seconds},
          .Spread = 24,
          .Upright = true,
          .Drag = 3.5f / seconds,
          .Lift = -2 * height / Squared(seconds),
          .Size = {height * 0.13f, height * 0.2f},
          .Growth = 2.6f,
          .Stretch = 0.07f * seconds,
          .Young = colour,
          .FadeIn = 0};
}

// A column of smoke that leans with the wind.
constexpr Spray Column(float rate, float width, float seconds, Colour young, Colour old) {
  // A wider column also rises faster and sways more. Width 1.6 in kWreckSmoke gives speeds of 2.4
  // to 3.6, and 2.2 puffs a second over 8.25 to 11 s keep about 21 in the air.
  return {.Rate = rate,
          .Life = {seconds * 0.75f, seconds},
          .Speed = {0.8f + width, 1.2f + width * 1.5f},
          .Spread = 10,
          .Upright = true,
          .Drag = 0.5f,
          .Lift = 0.3f + width * 0.45f,
          .Windage = 0.7f,
          .Flutter = width * 0.25f,
          .Size = {width * 0.8f, width * 1.2f},
          .Growth = 5,
          .Young = young,
          .Old = old,
          .FadeIn = 0.06f,
          .FadeOut = 0.75f};
}

}  // namespace motti::sprays
