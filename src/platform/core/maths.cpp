#include "platform/core/maths.h"

#include <algorithm>

#include <glm/gtc/noise.hpp>

namespace motti {

int RoundToInt(float value) {
  constexpr float kLargest = 2147483520.0f;  // the last float below 2^31
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -kLargest, kLargest)));
}

float Noise(float x, float y) { return glm::perlin(Vec2(x, y)) * 0.5f + 0.5f; }

float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f)); }

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 360 || wrapped < 0 ? 0 : wrapped;
}

float AngleDifference(float from, float to) {
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

float HeadingOf(Vec3 direction) { return WrapAngle(Degrees(std::atan2(direction.x, direction.z))); }

Quat FromAngles(float pitch, float heading, float roll) {
  return glm::angleAxis(Radians(heading), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
}

Quat AboutAxis(Vec3 axis, float degrees) {
  const Vec3 unit = Normalised(axis);
  return unit == kZero ? kUnturned : glm::angleAxis(Radians(degrees), unit);
}

Vec3 AnglesOf(Quat rotation) {
  // Rounding noise just below zero would otherwise read as 359.99999.
  const auto tidy = [](float radians) { return std::abs(radians) < 2e-6f ? 0 : WrapAngle(Degrees(radians)); };
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3& right = axes[0];
  const Vec3& forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  if (level < 1e-4f) {
    // Straight up or down, heading and roll are one turn: it counts as heading.
    return {forward.y > 0 ? 270 : 90, tidy(std::atan2(-right.z, right.x)), 0};
  }
  return {tidy(std::atan2(-forward.y, level)), tidy(std::atan2(forward.x, forward.z)),
          tidy(std::atan2(right.y, axes[1].y))};
}

Quat Facing(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalised(direction);
  if (forward == kZero) return kUnturned;
  Vec3 right = Normalised(Cross(up, forward));
  if (right == kZero) right = Normalised(Cross(forward, std::abs(forward.y) > 0.5f ? kForward * forward.y : kUp));
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, Clamp01(share))); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat TurnTowards(Quat from, Quat to, float most_degrees) {
  const float angle = AngleBetween(from, to);
  return angle <= most_degrees ? to : Slerp(from, to, most_degrees / angle);
}

double Percentile(std::vector<double> sample, double share) {
  if (sample.empty()) return 0;
  const auto nth = sample.begin() + std::lround(share * static_cast<double>(sample.size() - 1));
  std::ranges::nth_element(sample, nth);
  return *nth;
}

}  // namespace motti
