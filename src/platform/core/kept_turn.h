// A turn given every frame or step about angles that change now and then: a figure's facing, a hull's drawn speed, a
// wobble.
#pragma once

#include "platform/core/maths.h"

namespace motti {

// The angles last turned about and their turn. The same angles, to the bit, give the same turn again, as `FromAngles`
// gives it.
class KeptTurn {
 public:
  const Quat& Of(Vec3 angles) {
    if (!SameBits(angles, angles_)) Turn(angles);
    return turn_;
  }

 private:
  [[gnu::noinline]] void Turn(Vec3 angles) {
    angles_ = angles;
    turn_ = FromAngles(angles);
  }

  Vec3 angles_ = kZero;
  Quat turn_ = FromAngles(kZero);
};

}  // namespace motti
