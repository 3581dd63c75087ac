/*
 * Blends a small table of light and sky colours by the height of the sun, then bends the result to
 * the weather. Daylight::Now starts from the moonlit set when no running lamp is a sun, otherwise
 * from the two table entries around the sun's height. Overcast then dims and greys that, and the
 * exposure scales the four sky colours last, leaving the amounts of light alone.
 */
#include "platform/render/internal/daylight.h"

#include "platform/render/lamp.h"
#include "platform/render/sky.h"

namespace motti {
namespace {

constexpr float kFullAmbient = 1.2f;

struct Hour {
  float SunHeight;  // the sine of its elevation
  Vec3 Sun;
  Vec3 Ambient;
  std::uint32_t Zenith, Horizon, Glow, Cloud;
};

constexpr Hour kNight{0, {0.07f, 0.1f, 0.17f}, {0.045f, 0.07f, 0.16f}, 0x070d22, 0x1f2f52, 0x2c4068, 0x2b3a5c};
// Heights must rise strictly, since UnderSun searches upwards and divides by the gap between two
// neighbours.
constexpr Hour kHours[] = {
    {0, {0.3f, 0.1f, 0.05f}, {0.13f, 0.14f, 0.28f}, 0x1c2a58, 0x6d6790, 0xe58a66, 0x946a8a},
    {0.14f, {1.5f, 0.66f, 0.32f}, {0.29f, 0.29f, 0.48f}, 0x4b669f, 0xd4adb8, 0xffbe88, 0xf6b9ae},
    {0.32f, {1.4f, 1.12f, 0.6f}, {0.33f, 0.43f, 0.61f}, 0x5585c2, 0xd3d5e0, 0xffe2bd, 0xfdeee4},
    {0.6f, {0.96f, 0.82f, 0.52f}, {0.36f, 0.45f, 0.64f}, 0x4c86cb, 0xc9dbec, 0xf3f0e4, 0xfbfbfd},
    {1, {0.62f, 0.54f, 0.36f}, {0.38f, 0.46f, 0.64f}, 0x4884cc, 0xc9dbec, 0xdfe8ee, 0xfbfbfd},
};

Daylight Blend(const Hour& from, const Hour& to, float share) {
  const auto mix = [&](std::uint32_t Hour::*part) {
    return Lerp(Rgb(Colour::Hex(from.*part)), Rgb(Colour::Hex(to.*part)), share);
  };
  return {.Sun = Lerp(from.Sun, to.Sun, share),
          .Ambient = Lerp(from.Ambient, to.Ambient, share),
          .Zenith = mix(&Hour::Zenith),
          .Horizon = mix(&Hour::Horizon),
          .Glow = mix(&Hour::Glow),
          .Cloud = mix(&Hour::Cloud)};
}

Daylight UnderMoon() {
  Daylight light = Blend(kNight, kNight, 0);
  light.ToSun = Normalised({-0.45f, 0.5f, 0.75f});
  light.Night = 1;
  return light;
}

Daylight UnderSun(const Lamp& sun, const Sky& sky) {
  const Vec3 to_sun = -sun.Self().Forward();
  // The search ends at the last entry at the latest, so both pointers stay inside the table. A
  // height of 0.2 lands between 0.14 and 0.32, with a share of 0.06 / 0.18, a third.
  const Hour* to = kHours + 1;
  while (to + 1 != std::end(kHours) && to->SunHeight < to_sun.y) ++to;
  const Hour* from = to - 1;
  Daylight light = Blend(*from, *to, (to_sun.y - from->SunHeight) / (to->SunHeight - from->SunHeight));
  light.ToSun = to_sun;
  light.Sun *= Rgb(sun.Tint) * sun.Intensity;
  // The night's ambient is the floor, so a low sun or a dim setting never gets darker than
  // moonlight.
  light.Ambient = glm::max(kNight.Ambient, light.Ambient * (0.6f + 0.4f * sky.AmbientIntensity / kFullAmbient));
  light.Zenith *= Lerp(0.6f, 1.0f, sky.AtmosphereThickness);
  // Half on the horizon, 1 from a height of -1/12 down and 0 from 1/12 up.
  light.Night = Clamp01(0.5f - to_sun.y * 6);
  return light;
}

// Thick weather scatters the sun and drains the colours.
void Overcast(Daylight& light, float share) {
  // This reads the sun's full strength, so it has to come before the next line dims it.
  light.Ambient += light.Sun * (share * 0.25f * std::max(light.ToSun.y, 0.0f));
  light.Sun *= 1 - 0.75f * share;
  // By day the grey lies halfway to a neutral one made from the horizon's green; at full night it
  // is the horizon's own colour.
  const Vec3 grey = Lerp(light.Horizon, Vec3(light.Horizon.y * 0.93f), 0.5f * (1 - light.Night));
  for (Vec3* colour : {&light.Zenith, &light.Horizon, &light.Glow, &light.Cloud}) *colour = Lerp(*colour, grey, share);
}

}  // namespace

Daylight Daylight::Now() {
  const Sky& sky = Use<Sky>();
  const auto lamps = Lamp::Running();
  const auto sun = std::ranges::find(lamps, LampKind::kSun, &Lamp::Kind);
  Daylight light = sun == lamps.end() ? UnderMoon() : UnderSun(**sun, sky);
  // Cloud cover counts only above 0.55 and reaches 0.63 at 1, while fog alone is complete from
  // about 0.91.
  Overcast(light, Clamp01(std::max(sky.Fog * 1.1f, (sky.CloudCover - 0.55f) * 1.4f)));
  for (Vec3* colour : {&light.Zenith, &light.Horizon, &light.Glow, &light.Cloud}) *colour *= sky.Exposure;
  return light;
}

Daylight Daylight::ForMap() { return {.ToSun = Normalised({-1, 1.2f, 1}), .Sun = Vec3(0.6f), .Ambient = Vec3(0.55f)}; }

// The root turns an amount of light into a screen value: 0.25 shows as 0.5. The sum is capped
// first, so nothing exceeds 1.
Vec3 Daylight::Brightness(float sun_share) const { return glm::sqrt(glm::min(Ambient + Sun * sun_share, Vec3(1))); }

}  // namespace motti
