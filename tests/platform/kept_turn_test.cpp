#include "platform/core/kept_turn.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace motti {
namespace {

std::vector<std::uint32_t> BitsOf(Quat turn) {
  return {std::bit_cast<std::uint32_t>(turn.x), std::bit_cast<std::uint32_t>(turn.y),
          std::bit_cast<std::uint32_t>(turn.z), std::bit_cast<std::uint32_t>(turn.w)};
}

// A kept turn stands in for `FromAngles` wherever a figure or the rules turn something every frame or step, so
// it must give its very bits: in runs of the same angles, after a change in any one of them however small, and across
// zeros of either sign and NaN, which equals nothing, not even itself.
TEST(KeptTurns, GiveTheBitsOfTheTurnWorkedOutAfresh) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec3> angles{
      {0, 0, 0},       {0, 0, 0},     {-0.0f, 0, 0},         {-0.0f, 0, 0}, {0, 0, -0.0f}, {0, 0, 0},      {0, 2.5f, 0},
      {0, 2.5f, 0},    {0, -2.5f, 0}, {-0.0f, -2.5f, -0.0f}, {0, -2.5f, 0}, {0, 0.1f, 0},  {0, 0.1f, 0},   {1, 2, 3},
      {1, 2, 3.0001f}, {1, 2, 3},     {nan, 0, 0},           {nan, 0, 0},   {0, 0, 0},     {0, 1e-30f, 0}, {0, 0, 0},
      {0, 1e-30f, 0},
  };
  KeptTurn kept;
  for (const Vec3& angle : angles) {
    SCOPED_TRACE(testing::Message() << angle.x << ", " << angle.y << ", " << angle.z << " (signs "
                                    << std::signbit(angle.x) << std::signbit(angle.y) << std::signbit(angle.z) << ")");
    EXPECT_EQ(BitsOf(kept.Of(angle)), BitsOf(FromAngles(angle)));
  }
}

}  // namespace
}  // namespace motti
