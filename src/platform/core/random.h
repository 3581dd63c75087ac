// Chance. The rules draw from their world's one generator, so that a seed replays exactly. Effects and models keep
// a Generator of their own.
#pragma once

#include <cstdint>

#include "platform/core/list.h"
#include "platform/core/maths.h"

namespace motti {

// SplitMix64: the standard distributions differ between libraries, and would break replays.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // In [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
  float Float(float low, float high) { return low + (high - low) * Unit(); }
  // In low..end-1. An empty range yields `low`.
  int Int(int low, int end);
  Vec3 InsideSphere();

  std::uint64_t State() const { return state_; }

 private:
  std::uint64_t state_;
};

namespace random {

// In [0, 1).
float Unit();
float Float(float low, float high);
// In low..end-1. An empty range yields `low`.
int Int(int low, int end);
bool Chance(float probability);
// Within the sphere of radius 1.
Vec3 InsideSphere();
// Each part within plus and minus that of `reach`, drawn in the order x, y, z.
Vec3 Offset(Vec3 reach);

template <class T>
T Pick(const List<T>& list) {
  return list[Int(0, list.Count())];
}

}  // namespace random
}  // namespace motti
