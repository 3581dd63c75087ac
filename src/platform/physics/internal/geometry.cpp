#include "platform/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace motti {
namespace {

// These three work in the solid's own frame.

std::optional<Crossing> CrossSphere(Vec3 from, Vec3 direction, float radius) {
  const float nearest = -Dot(from, direction);
  const float half_chord_squared = Squared(radius) - LengthSquared(from + direction * nearest);
  if (half_chord_squared < 0 || nearest < 0) return std::nullopt;
  const float distance = std::max(nearest - std::sqrt(half_chord_squared), 0.0f);
  return Crossing{distance, Normalised(from + direction * distance)};
}

std::optional<Crossing> CrossCapsule(Vec3 from, Vec3 direction, float radius, float half_length) {
  // The side is a circle seen from above. A ray that meets it beyond an end, or starts within it, can only meet a cap.
  float height = from.y;
  if (LengthSquared(Level(from)) > Squared(radius)) {
    const float level_speed = Length(Level(direction));
    if (level_speed < 1e-6f) return std::nullopt;
    std::optional<Crossing> side = CrossSphere(Level(from), Level(direction) / level_speed, radius);
    if (!side) return std::nullopt;
    side->Distance /= level_speed;
    height += direction.y * side->Distance;
    if (std::abs(height) <= half_length) return side;
  }
  return CrossSphere(from - kUp * std::copysign(half_length, height), direction, radius);
}

std::optional<Crossing> CrossBox(Vec3 from, Vec3 direction, Vec3 half_size) {
  // A ray from the feet of something that has sunk in a little still finds the floor it stands on.
  constexpr float kSinking = 0.03f;
  Crossing enter{-1e30f, kUp};
  float leave = 1e30f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-9f) {
      if (std::abs(from[axis]) > half_size[axis]) return std::nullopt;
      continue;
    }
    const float face = std::copysign(half_size[axis], direction[axis]);
    leave = std::min(leave, (face - from[axis]) / direction[axis]);
    if (const float distance = (-face - from[axis]) / direction[axis]; distance > enter.Distance) {
      enter = {distance, kZero};
      enter.Normal[axis] = -std::copysign(1.0f, direction[axis]);
    }
  }
  if (enter.Distance > leave || enter.Distance < -kSinking || leave < 0) return std::nullopt;
  return Crossing{std::max(enter.Distance, 0.0f), enter.Normal};
}

}  // namespace

Shape Shape::Hull(std::vector<Vec3> points) {
  Vec3 low = points.at(0);
  Vec3 high = low;
  for (Vec3 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const Vec3 centre = (low + high) / 2.0f;
  for (Vec3& point : points) point -= centre;
  return {Form::kHull, centre, kUnturned, 0, high - centre, std::move(points)};
}

Solid Solid::Of(const Shape& shape, const Pose& pose) {
  Solid solid{pose.ToWorld(shape.Centre), pose.Rotation * shape.Rotation, shape.HalfSize, shape.Radius};
  if (pose.Scale == Vec3(1)) return solid;

  const auto along = [&](Vec3 axis) { return Length(pose.Scale * Rotate(shape.Rotation, axis)); };
  const Vec3 scale(along(kRight), along(kUp), along(kForward));
  solid.HalfSize *= scale;
  solid.Radius *= std::max({scale.x, scale.z, shape.Kind == Shape::Form::kSphere ? scale.y : 0});
  return solid;
}

Vec3 Solid::Reach() const {
  if (IsSphere()) return Vec3(Radius);
  const glm::mat3 axes = glm::mat3_cast(Rotation);
  return glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
}

bool Solid::ApartAlongASide(const Solid& other) const {
  const auto plain = [](const Solid& solid) {
    return glm::all(glm::greaterThanEqual(solid.HalfSize, kZero)) && solid.Radius >= 0 &&
           std::abs(glm::dot(solid.Rotation, solid.Rotation) - 1) < 1e-4f;
  };
  if (!plain(*this) || !plain(other)) return false;
  const glm::mat3 own_axes = glm::mat3_cast(Rotation);
  const glm::mat3 other_axes = glm::mat3_cast(other.Rotation);
  const Vec3 apart = other.Centre - Centre;
  const float radii = Radius + other.Radius;
  const auto across = [](const glm::mat3& axes, Vec3 half_size, Vec3 along) {
    return std::abs(Dot(axes[0], along)) * half_size.x + std::abs(Dot(axes[1], along)) * half_size.y +
           std::abs(Dot(axes[2], along)) * half_size.z;
  };
  for (const glm::mat3* axes : {&own_axes, &other_axes}) {
    for (int side = 0; side < 3; ++side) {
      const Vec3 along = (*axes)[side];
      const float reach = across(own_axes, HalfSize, along) + across(other_axes, other.HalfSize, along);
      const float gap = std::abs(Dot(apart, along));
      if (gap - reach > radii + 1e-3f * (gap + reach + radii) + 1e-3f) return true;
    }
  }
  return false;
}

bool Solid::Overlaps(const Solid& other) const {
  if (Contains(other.Centre, other.Radius) || other.Contains(Centre, Radius)) return true;
  if (IsSphere() || other.IsSphere() || !Contains(other.Centre, Length(other.HalfSize) + other.Radius)) return false;
  // Most pairs of turned boxes that come this far and do not overlap are told apart along a side, more cheaply.
  if (ApartAlongASide(other)) return false;

  btBoxShape own_box(ToBullet(HalfSize));
  btBoxShape other_box(ToBullet(other.HalfSize));
  own_box.setMargin(0);
  other_box.setMargin(0);
  btGjkEpaSolver2::sResults gap;
  const bool apart = btGjkEpaSolver2::Distance(&own_box, ToBullet(kZero, Rotation), &other_box,
                                               ToBullet(other.Centre - Centre, other.Rotation), ToBullet(kUp), gap);
  return !apart || gap.distance <= Radius + other.Radius;
}

bool Solid::Overlaps(const Terrain& terrain) const {
  // A small solid can lie between the samples, so its own corners are tried first.
  bool sunk = false;
  ForEachCorner([&](Vec3 corner) {
    sunk = sunk ||
           (terrain.Covers(corner.x, corner.z) && corner.y - Radius <= terrain.SurfaceAt(corner.x, corner.z).Height);
  });
  return sunk || terrain.AnyGroundIn(Centre - Reach(), Centre + Reach(), [this](Vec3 ground) {
    return Contains(AtHeight(ground, std::min(ground.y, Centre.y)));
  });
}

std::optional<Crossing> Solid::Cross(const Ray& ray) const {
  if (Radius > 0 && Contains(ray.From)) return std::nullopt;
  const Vec3 from = Rotate(Inverse(Rotation), ray.From - Centre);
  const Vec3 direction = Rotate(Inverse(Rotation), ray.Direction);
  const std::optional<Crossing> crossing =
      Radius > 0 ? CrossCapsule(from, direction, Radius, HalfSize.y) : CrossBox(from, direction, HalfSize);
  if (!crossing || crossing->Distance > ray.Length) return std::nullopt;
  return Crossing{crossing->Distance, Rotate(Rotation, crossing->Normal)};
}

}  // namespace motti
