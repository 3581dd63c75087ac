/*
 * Mixes a 64-bit counter into random numbers; the free functions share the current world's
 * generator, so each draw changes what later callers get.
 */
#include "platform/core/random.h"

#include "platform/core/world.h"

namespace motti {

std::uint64_t Generator::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Generator::Int(int low, int end) {
  if (end <= low) return low;
  const std::uint64_t span = std::int64_t{end} - low;
  // Scales the top 32 bits to the span: with 0 and 6, a draw of 0x80000000 gives 3.
  return static_cast<int>(low + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
}

Vec3 Generator::InsideSphere() {
  // Points outside the sphere are drawn again, so the number of draws varies, in threes.
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (LengthSquared(point) <= 1) return point;
  }
}

namespace random {

float Unit() { return World::Current().Chance().Unit(); }
float Float(float low, float high) { return World::Current().Chance().Float(low, high); }
int Int(int low, int end) { return World::Current().Chance().Int(low, end); }
bool Chance(float probability) { return Unit() < probability; }
Vec3 InsideSphere() { return World::Current().Chance().InsideSphere(); }
// The braces fix the order of the draws, which a call's parentheses would not.
Vec3 Offset(Vec3 reach) { return {Float(-reach.x, reach.x), Float(-reach.y, reach.y), Float(-reach.z, reach.z)}; }

}  // namespace random
}  // namespace motti
