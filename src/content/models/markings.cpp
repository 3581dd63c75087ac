#include "content/models/markings.h"

#include <array>

#include "content/models/palette.h"

namespace motti::models {

using namespace palette;

void Roundel(const Kit& kit, float radius) {
  const Kit flat = kit.Grain(0);
  // Enough sides that it stays round when far off.
  flat.Disc(kWhite, {0, 0, 0.01f}, radius, 20);
  flat.Disc(kFinnishBlue, {0, 0, 0.018f}, radius * 0.68f, 20);
  flat.NotFar().Disc(kWhite, {0, 0, 0.026f}, radius * 0.34f, 10);
}

void Star(const Kit& kit, Colour colour, float radius) {
  Points corners;
  for (int i = 0; i < 10; ++i) {
    const float reach = radius * (i % 2 == 0 ? 1 : 0.4f);
    corners.push_back({reach * std::sin(kPi * i / 5), reach * std::cos(kPi * i / 5), std::min(0.012f, radius / 10)});
  }
  kit.Grain(0).Face(colour, corners, kForward);
}

// The emblem in the red flag's corner, about a unit across: a sickle's blade curving round from its tip at the top, and
// a hammer across it, head high.
void HammerAndSickle(const Kit& kit, Colour colour, float size) {
  const Kit flat = kit.Grain(0).Scaled(size);
  const float proud = std::min(0.012f, size / 10) / size;
  // Corners go clockwise as seen from +z.
  const auto face = [&](std::initializer_list<Vec2> corners) {
    Points points;
    for (const Vec2& corner : corners) points.push_back({corner.x, corner.y, proud});
    flat.Face(colour, points, kForward);
  };
  const auto bar = [&](Vec2 from, Vec2 to, float width) {
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2{along.y, -along.x} * (width / 2);
    face({from - side, to - side, to + side, from + side});
  };
  constexpr int kPieces = 7;
  constexpr float kFirst = -0.05f * kPi, kSweep = 1.2f * kPi;
  const auto rim = [](float angle, float radius) { return Vec2{std::sin(angle), std::cos(angle)} * radius; };
  for (int i = 0; i < kPieces; ++i) {
    const float from = kFirst + kSweep * i / kPieces, to = kFirst + kSweep * (i + 1) / kPieces;
    // The blade widens from its tip.
    const auto inner = [&](int step) { return 0.95f - 0.2f * step / kPieces; };
    face({rim(from, 1), rim(to, 1), rim(to, inner(i + 1)), rim(from, inner(i))});
  }
  bar(rim(kFirst + kSweep, 0.88f), {-0.95f, -1.25f}, 0.22f);
  bar({0.8f, -1.1f}, {-0.45f, 0.45f}, 0.16f);
  bar({-0.8f, 0.17f}, {-0.1f, 0.73f}, 0.34f);
}

void Marking(const Kit& kit, Side side, float radius) {
  if (side == Side::kSoviet) return Star(kit, kSovietRed, radius);
  Roundel(kit, radius);
}

void FlagCloth(const Kit& kit, Side side, float length) {
  // The cross flag measures 18 by 11, and its cross fills the second column and the middle row.
  constexpr std::array kColumns{0.0f, 5.0f, 8.0f, 11.5f, 15.0f, 18.0f};
  constexpr std::array kFolds{0.0f, 0.0f, 1.0f, -0.7f, 0.9f, -0.4f};
  constexpr std::array kRows{0.0f, 4.0f, 7.0f, 11.0f};
  const Kit cloth = kit.Scaled(length / 18).Grain(0.015f);
  const auto point = [&](size_t column, size_t row) {
    const float sag = Squared(kColumns[column]) * 0.005f;
    return Vec3(kFolds[column] * (0.7f + kRows[row] * 0.06f), -kRows[row] - sag, -kColumns[column]);
  };
  for (size_t column = 0; column + 1 < kColumns.size(); ++column) {
    for (size_t row = 0; row + 1 < kRows.size(); ++row) {
      const Colour colour = side == Side::kSoviet ? kSovietRed : column == 1 || row == 1 ? kFinnishBlue : kWhite;
      cloth.Sheet(colour,
                  {point(column, row), point(column + 1, row), point(column + 1, row + 1), point(column, row + 1)});
    }
  }
  // A small star over the hammer and sickle, high by the hoist: a lone large star would read as another flag.
  if (side == Side::kSoviet) {
    const auto corner = [&](Vec3 place) { return cloth.Mirrored().At(place, {0, 90, 0}).Scaled({1, 1, 8}); };
    Star(corner({0, -1.2f, -2.6f}), kYellow, 0.55f);
    HammerAndSickle(corner({0, -3.3f, -2.6f}), kYellow, 1.1f);
  }
}

}  // namespace motti::models
