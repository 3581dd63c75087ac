#include "content/figures/slump.h"

#include "content/figures/piece.h"

namespace motti {

// How much thinner a man is than the radius of his collider.
constexpr float kSink = 0.2f;

void Slump::Frame() {
  // Within his own frame; it grows from nothing as he topples.
  const Vec3 down = Level(Rotate(Inverse(Self().Rotation()), kDown));
  const float now = HeadingOf(Rotate(armature_->LocalRotation(), kForward));
  const float to_flat = AngleDifference(2 * now, 2 * HeadingOf(down)) / 2;
  const Quat turn = FromHeading(now + to_flat * 0.3f * LengthSquared(down));
  Place(*armature_, down * kSink, turn);
  Place(*far_mesh_, down * kSink, turn);
}

}  // namespace motti
