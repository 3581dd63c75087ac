/*
 * A plain value of four floats whose helpers return new colours and clamp nothing, so a result can
 * leave 0..1.
 */
#pragma once

#include <cstdint>

namespace motti {

// A colour as the screen shows it, each part 0..1.
struct Colour {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  // 0xff8000 gives R 1, G 128 / 255 = 0.502 and B 0; the top eight bits are ignored.
  static constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Colour Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  constexpr Colour WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Colour Shaded(float brightness) const { return {R * brightness, G * brightness, B * brightness, A}; }
  // From R 1 to R 0, a share of 0.25 gives 0.75.
  constexpr Colour MixedWith(Colour other, float share) const {
    return {R + (other.R - R) * share, G + (other.G - G) * share, B + (other.B - B) * share, A + (other.A - A) * share};
  }

  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace motti
