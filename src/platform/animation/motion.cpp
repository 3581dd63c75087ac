/*
 * Works out the weight of a fade and the pose of a two-bone limb. Reach solves the triangle of
 * root, joint and end by the law of cosines, then builds a turn for each bone. Its two branches
 * follow the same steps, so a change to one belongs in the other too.
 */
#include "platform/animation/motion.h"

#include <algorithm>

#include "platform/core/internal/lanes.h"
#include "platform/core/world.h"

namespace motti {

float Fade::Follow(bool on, float seconds) {
  // The stored share moves evenly, and easing is applied when it is read, so a fade reversed
  // halfway turns back without a jump.
  share_ = MoveTowards(share_, on ? 1 : 0, kFrameTime / seconds);
  return Weight();
}

// With SSE the vectors are worked out in the lanes of a register, each lane by glm's operations in glm's order, and
// the lengths as Dot adds them: the same limb to the bit, but for which NaN comes of what is not a number.
Limb Reach(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 bend) {
#if defined(__SSE2__)
  using namespace lanes;
  const __m128 from = In(root);
  const __m128 gap = _mm_sub_ps(from, In(target));
  const float wanted = std::sqrt(Dot(gap, gap));
  const __m128 along = wanted > 0 ? _mm_div_ps(_mm_sub_ps(In(target), from), Broadcast(wanted)) : In(kDown);
  // The lower bound keeps the triangle from folding flat and the span off zero, which is divided
  // by below. Bones of 0.4 and 0.3 give a span of 0.11 to 0.7.
  const float span = Clamp(wanted, std::abs(upper_length - lower_length) + 0.01f, upper_length + lower_length);
  const __m128 across = Cross(In(bend), along);
  const float across_length = std::sqrt(Dot(across, across));
  __m128 hinge = across_length > 1e-5f ? _mm_div_ps(across, Broadcast(across_length)) : _mm_setzero_ps();
  // Bend is parallel to the limb, or zero, and gives no plane to bend in, so a sideways axis is
  // taken from the limb's direction. The mask ignores the unused fourth lane.
  if ((_mm_movemask_ps(_mm_cmpeq_ps(hinge, _mm_setzero_ps())) & 0b111) == 0b111) {
    hinge = In(motti::Rotate(Facing(Out(along)), kRight));
  }

  // With bones of 0.4 and 0.3 and a span of 0.5, the joint lies 0.32 along the line and 0.24
  // aside.
  const float to_joint = (Squared(span) + Squared(upper_length) - Squared(lower_length)) / (2 * span);
  // Rounding can take the difference just below zero when the limb is straight, and the root would
  // then be NaN.
  const float aside = std::sqrt(std::max(0.0f, Squared(upper_length) - Squared(to_joint)));
  const __m128 joint = _mm_add_ps(_mm_add_ps(from, _mm_mul_ps(along, Broadcast(to_joint))),
                                  _mm_mul_ps(Cross(along, hinge), Broadcast(aside)));
  const __m128 end = _mm_add_ps(from, _mm_mul_ps(along, Broadcast(span)));
  const Vec3 axis = Out(hinge);
  const auto hanging = [&](__m128 up) { return glm::quat_cast(glm::mat3(axis, Out(up), Out(Cross(hinge, up)))); };
  return {hanging(_mm_div_ps(_mm_sub_ps(from, joint), Broadcast(upper_length))), Out(joint),
          hanging(_mm_div_ps(_mm_sub_ps(joint, end), Broadcast(lower_length))), Out(end)};
#else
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
#endif
}

}  // namespace motti
