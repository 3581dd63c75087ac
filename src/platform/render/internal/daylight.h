// The light of the moment, worked out from the sun's height and the Sky's settings.
#pragma once

#include "platform/core/colour.h"
#include "platform/core/maths.h"

namespace motti {

inline Vec3 Rgb(Colour colour) { return {colour.R, colour.G, colour.B}; }

struct Daylight {
  static Daylight Now();
  // Even light from the north-west, as on a map.
  static Daylight ForMap();

  // What a matt white thing looks like that catches this share of the sun.
  Vec3 Brightness(float sun_share) const;

  Vec3 ToSun = kUp;  // or to the moon
  // Amounts of light, which add up.
  Vec3 Sun;
  Vec3 Ambient;
  // Colours as the screen shows them.
  Vec3 Zenith;
  Vec3 Horizon;
  Vec3 Glow;  // of the horizon under the sun
  Vec3 Cloud;
  float Night = 0;  // 0..1
};

}  // namespace motti
