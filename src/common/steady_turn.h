// A turn that a rule gives every frame or step, about angles that change now and then: drawn speeds, a wobble.
#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/core.h"

namespace motti {

// The angles last turned about and their turn. The same angles, to the bit, give the same turn again.
struct SteadyTurn {
  Vec3 Angles = kZero;
  Quat Turn = FromAngles(kZero);
};

// The turn about these angles, as `FromAngles` gives it.
inline const Quat& TurnAbout(SteadyTurn& kept, Vec3 angles) {
  // Weighed by their bits, as a caller built at -O1 would compare bytes with a call into the C library.
  const auto changed = [](float a, float b) {
    return std::bit_cast<std::uint32_t>(a) ^ std::bit_cast<std::uint32_t>(b);
  };
  if (changed(angles.x, kept.Angles.x) | changed(angles.y, kept.Angles.y) | changed(angles.z, kept.Angles.z)) {
    kept = {angles, FromAngles(angles)};
  }
  return kept.Turn;
}

}  // namespace motti
