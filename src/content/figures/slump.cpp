#include "content/figures/slump.h"

#include "content/figures/piece.h"
#include "platform/core/world.h"

namespace motti {

// How much thinner a man is than the radius of his collider.
constexpr float kSink = 0.2f;

void Slump::Frame() {
  // He has settled a second after his body has.
  frames_still_ = std::exchange(last_rotation_, Self().Rotation()) == Self().Rotation() ? frames_still_ + 1 : 0;
  if (frames_still_ > kFramesPerSecond) return;

  // Within his own frame; it grows from nothing as he topples.
  const Vec3 down = Level(Rotate(Inverse(Self().Rotation()), kDown));
  const float now = HeadingOf(Rotate(armature_->LocalRotation(), kForward));
  const float to_flat = AngleDifference(2 * now, 2 * HeadingOf(down)) / 2;
  const Quat turn = FromHeading(now + to_flat * 0.3f * LengthSquared(down));
  Place(*armature_, down * kSink, turn);
  Place(*far_mesh_, down * kSink, turn);
}

}  // namespace motti
