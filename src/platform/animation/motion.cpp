#include "platform/animation/motion.h"

#include <algorithm>

#include "platform/core/world.h"

namespace motti {

float Fade::Follow(bool on, float seconds) {
  share_ = MoveTowards(share_, on ? 1 : 0, kFrameTime / seconds);
  return Weight();
}

Limb Reach(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 bend) {
  const float wanted = Distance(root, target);
  const Vec3 along = wanted > 0 ? (target - root) / wanted : kDown;
  const float span = Clamp(wanted, std::abs(upper_length - lower_length) + 0.01f, upper_length + lower_length);
  Vec3 hinge = Normalised(Cross(bend, along));
  if (hinge == kZero) hinge = Rotate(Facing(along), kRight);

  const float to_joint = (Squared(span) + Squared(upper_length) - Squared(lower_length)) / (2 * span);
  const float aside = std::sqrt(std::max(0.0f, Squared(upper_length) - Squared(to_joint)));
  const Vec3 joint = root + along * to_joint + Cross(along, hinge) * aside;
  const Vec3 end = root + along * span;
  const auto hanging = [&](Vec3 up) { return glm::quat_cast(glm::mat3(hinge, up, Cross(hinge, up))); };
  return {hanging((root - joint) / upper_length), joint, hanging((joint - end) / lower_length), end};
}

}  // namespace motti
