/*
 * Fills one texture with a row of square pictures, one for each sprite, working out each texel by
 * formula from its place in the picture. PaintSpriteSheet() joins Opacity(), which gives the
 * outline, with Shade(), which gives the brightness. AreaOf() has to keep to the same order and
 * spacing, since both take a sprite's number as its cell.
 */
#include "platform/render/internal/sprite_sheet.h"

#include "platform/render/internal/view.h"

namespace motti {
namespace {

// Counts the cells, so kStreak has to stay the last sprite.
constexpr int kSprites = static_cast<int>(Sprite::kStreak) + 1;
constexpr int kSize = 64;

// 1 up to `inner`, and 0 from `outer` on.
float Within(float value, float inner, float outer) { return 1 - glm::smoothstep(inner, outer, value); }

// `at` runs from -1 to 1 both ways.
float Opacity(Sprite sprite, Vec2 at) {
  const float radius = glm::length(at);
  const float angle = std::atan2(at.y, at.x);
  const float lumps = Noise(at.x * 2.3f + 7, at.y * 2.3f + 3) * 0.7f + Noise(at.x * 5.5f, at.y * 5.5f + 9) * 0.3f;
  switch (sprite) {
    case Sprite::kPuff:
      return Within(radius + (lumps - 0.5f) * 0.8f, 0.35f, 0.92f) * Within(radius, 0.8f, 0.97f);
    case Sprite::kGlow:
      return std::pow(Clamp01(1 - radius), 2.2f);
    case Sprite::kFlash:
      // The sine makes five rays: its absolute value peaks every 72 degrees, where the outline
      // reaches 0.95, and falls to 0.4 between them.
      return Within(radius / (0.4f + 0.55f * std::pow(std::abs(std::sin(angle * 2.5f)), 5.0f)), 0.35f, 1);
    case Sprite::kFlame:
      return Within(glm::length(Vec2((at.x + (lumps - 0.5f) * 0.5f) / (0.52f - 0.36f * at.y), at.y)), 0.5f, 0.95f);
    case Sprite::kChip:
      return Within(std::max({at.x + at.y * 0.4f, -at.x * 1.2f + at.y * 0.5f, at.y, -at.y - at.x * 0.3f}), 0.5f, 0.6f);
    case Sprite::kFlake:
      return Within(radius, 0.35f, 0.9f);
    case Sprite::kRing:
      return Within(std::abs(radius - 0.72f), 0.02f, 0.22f) * Clamp01(lumps * 1.6f);
    case Sprite::kStreak:
      return Within(std::abs(at.x), 0.2f, 0.9f) * Within(std::abs(at.y), 0.4f, 0.95f);
  }
  return 0;
}

// A puff is lit from above, and has billows.
float Shade(Sprite sprite, Vec2 at) {
  if (sprite != Sprite::kPuff) return 1;
  return Clamp01(0.74f + at.y * 0.16f + Noise(at.x * 3 + 1, at.y * 3 + 5) * 0.34f);
}

}  // namespace

gl::Texture PaintSpriteSheet() {
  std::vector<Bytes4> texels;
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize * kSprites; ++column) {
      const auto sprite = static_cast<Sprite>(column / kSize);
      // Samples the centres of texels, so columns 0 and 63 of a cell give -0.984 and 0.984.
      const Vec2 at = (Vec2(column % kSize, row) + 0.5f) * (2.0f / kSize) - 1.0f;
      // Colour is multiplied by opacity along with alpha, so empty texels are black and filtering
      // brings in no stray colour at the edges. Blending must expect this premultiplied form.
      texels.push_back(ToBytes(Vec4(Vec3(Shade(sprite, at)), 1) * Opacity(sprite, at)));
    }
  }
  gl::Texture sheet;
  gl::SetSampling(sheet, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize * kSprites, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return sheet;
}

Vec4 AreaOf(Sprite sprite) {
  const float place = static_cast<float>(sprite);
  return {place / kSprites, 0, (place + 1) / kSprites, 1};
}

}  // namespace motti
