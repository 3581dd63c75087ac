// Shapes placed in the world, and the questions that rays and triggers ask of them.
#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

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

  bool IsSphere() const { return HalfSize == kZero; }
  // Half the size of the upright box around it.
  Vec3 Reach() const;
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

}  // namespace motti
