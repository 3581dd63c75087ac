#include "content/models/markings.h"

#include <array>

#include "content/models/palette.h"

namespace motti::models {

using namespace palette;

void Roundel(const Kit& kit, float radius) {
  const Kit flat = kit.Grain(0);
  flat.Disc(kWhite, {0, 0, 0.01f}, radius, 14);
  flat.Disc(kFinnishBlue, {0, 0, 0.018f}, radius * 0.68f, 14);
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
  if (side == Side::kSoviet) Star(cloth.Mirrored().At({0, -3, -2.6f}, {0, 90, 0}).Scaled({1, 1, 8}), kYellow, 1.8f);
}

}  // namespace motti::models
