// Shapes placed in the world, and the questions that rays and triggers ask of them.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/physics/shape.h"
#include "platform/terrain/terrain.h"

namespace motti {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Ray {
  Vec3 From;
  Vec3 Direction;  // of length 1
  float Length;
};

struct Crossing {
  float Distance;
  Vec3 Normal;
};

// A box with rounded edges, which stands for a sphere, a capsule or a box, and for the bounds of a hull.
struct Solid {
  static Solid Of(const Shape& shape, const Pose& pose);

  // Every side 0 (or -0), told from their bits at once: the triggers ask it of nearly every pair they weigh.
  bool IsSphere() const {
    const std::uint32_t sides = std::bit_cast<std::uint32_t>(HalfSize.x) | std::bit_cast<std::uint32_t>(HalfSize.y) |
                                std::bit_cast<std::uint32_t>(HalfSize.z);
    return (sides << 1) == 0;  // whatever the signs
  }
  // Half the size of the upright box around it.
  Vec3 Reach() const;
  // That box, as btDbvtVolume::FromCE makes it from the centre and the reach, to the bit.
  btDbvtVolume Box() const;
  // Inline, for the triggers weigh it for nearly every pair they pass.
  bool Contains(Vec3 point, float slack = 0) const {
    return (IsSphere() || !FarBeyond(point, slack)) && GapSquared(point) <= Squared(Radius + slack);
  }
  // The square of how far the point lies from the inner box: from the centre, for a sphere.
  float GapSquared(Vec3 point) const {
    Vec3 outside = point - Centre;
    if (!IsSphere()) outside = glm::max(glm::abs(Rotate(Inverse(Rotation), outside)) - HalfSize, 0.0f);
    return LengthSquared(outside);
  }
  // Whether the point lies farther from the centre than the inner box's corners and the slack reach, by more than
  // rounding could blur: then it is outside, and need not be turned to be weighed.
  bool FarBeyond(Vec3 point, float slack) const {
    const float reach = std::abs(Radius + slack) + std::abs(HalfSize.x) + std::abs(HalfSize.y) + std::abs(HalfSize.z);
    return DistanceSquared(point, Centre) > Squared(reach * 1.001f + 0.01f);
  }
  bool Overlaps(const Solid& other) const;
  // Whether the inner boxes lie apart along one of their six sides' axes by more than both radii and room to spare
  // for rounding: then the distance between them, which Overlaps measures by GJK and never finds less, is more than
  // both radii. Only sizes and radii of no less than 0 and turns of length 1, within rounding, are weighed.
  bool ApartAlongASide(const Solid& other) const;
  bool Overlaps(const Terrain& terrain) const;
  // A ray that starts inside meets nothing.
  std::optional<Crossing> Cross(const Ray& ray) const;

  // Visits the corners of the inner box: one for a sphere, two for a capsule, else eight.
  template <class Visit>
  void ForEachCorner(Visit visit) const {
    const int corners = Radius == 0 ? 8 : IsSphere() ? 1 : 2;
    for (int i = 0; i < corners; ++i) {
      visit(Centre + Rotate(Rotation, HalfSize * Vec3(i & 2 ? 1 : -1, i & 1 ? 1 : -1, i & 4 ? 1 : -1)));
    }
  }

  Vec3 Centre = kZero;
  Quat Rotation = kUnturned;
  Vec3 HalfSize = kZero;
  float Radius = 0;
};

// Points of a solid where they stand, one axis to an array: a hull's, centre + rotation * (point * scale), with the
// level box around them, or the corners of its inner box in ForEachCorner's order. Four are turned at once, one to a
// lane, every lane by the operations that glm gives an element, in the same order: the same numbers to the bit, but
// for which NaN a turn that is not a number gives, and the sign of a zero at the box's edge.
struct PlacedPoints {
  static constexpr std::size_t kMost = 16;

  void PlaceHull(const Solid& solid, std::span<const Vec3> points, Vec3 scale);  // of no more than kMost
  std::size_t PlaceCorners(const Solid& solid);                                  // returns how many
  Vec3 operator[](std::size_t i) const { return {X[i], Y[i], Z[i]}; }
  // Lists, in order, those of the first `count` of a hull's points for which (y - top) * upright - radius is below
  // `reach`, as each would be weighed alone; returns how many.
  std::size_t WithinReach(std::size_t count, float top, float upright, float radius, float reach,
                          std::array<std::size_t, kMost>& within) const;

  alignas(16) std::array<float, kMost> X;
  alignas(16) std::array<float, kMost> Y;
  alignas(16) std::array<float, kMost> Z;
  Vec2 Low;  // of a hull's, x and z
  Vec2 High;
};

}  // namespace motti
