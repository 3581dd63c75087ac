#include "platform/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <bit>
#include <cstddef>

#include "platform/core/internal/lanes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace motti {
namespace {

#if defined(__SSE2__)
// The lanes of `q` that the first three of the result take, the fourth the first's.
template <int kA, int kB, int kC>
__m128 Pick(__m128 q) {
  return _mm_shuffle_ps(q, q, _MM_SHUFFLE(kA, kC, kB, kA));
}
#endif

#if defined(__SSE2__)
// Four points, one to a lane.
struct Lanes {
  __m128 X;
  __m128 Y;
  __m128 Z;
};

// A solid's turn and centre, each number in every lane, taken once before its points: the points are stored where
// the compiler cannot tell that they do not overwrite the solid, and would read it again for every four.
struct Turn {
  explicit Turn(const Solid& solid)
      : X(_mm_set1_ps(solid.Rotation.x)),
        Y(_mm_set1_ps(solid.Rotation.y)),
        Z(_mm_set1_ps(solid.Rotation.z)),
        W(_mm_set1_ps(solid.Rotation.w)),
        Centre{_mm_set1_ps(solid.Centre.x), _mm_set1_ps(solid.Centre.y), _mm_set1_ps(solid.Centre.z)} {}

  __m128 X;
  __m128 Y;
  __m128 Z;
  __m128 W;
  Lanes Centre;
};

// glm's q * v: v + (cross(q, v) * q.w + cross(q, cross(q, v))) * 2, where cross(a, b) is
// (a.y b.z - b.y a.z, a.z b.x - b.z a.x, a.x b.y - b.x a.y); then the centre is added.
[[gnu::always_inline]] inline Lanes PlaceFour(const Turn& turn, Lanes v) {
  const auto cross = [&](Lanes b) {
    return Lanes{_mm_sub_ps(_mm_mul_ps(turn.Y, b.Z), _mm_mul_ps(b.Y, turn.Z)),
                 _mm_sub_ps(_mm_mul_ps(turn.Z, b.X), _mm_mul_ps(b.Z, turn.X)),
                 _mm_sub_ps(_mm_mul_ps(turn.X, b.Y), _mm_mul_ps(b.X, turn.Y))};
  };
  const Lanes uv = cross(v);
  const Lanes uuv = cross(uv);
  const __m128 two = _mm_set1_ps(2);
  const auto place = [&](__m128 centre, __m128 v, __m128 uv, __m128 uuv) {
    return _mm_add_ps(centre, _mm_add_ps(v, _mm_mul_ps(_mm_add_ps(_mm_mul_ps(uv, turn.W), uuv), two)));
  };
  return {place(turn.Centre.X, v.X, uv.X, uuv.X), place(turn.Centre.Y, v.Y, uv.Y, uuv.Y),
          place(turn.Centre.Z, v.Z, uv.Z, uuv.Z)};
}

void Store(Lanes lanes, PlacedPoints& points, std::size_t first) {
  _mm_store_ps(&points.X[first], lanes.X);
  _mm_store_ps(&points.Y[first], lanes.Y);
  _mm_store_ps(&points.Z[first], lanes.Z);
}
#endif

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

// With SSE the turning of the centre and the product of the two turns are each worked out in the lanes of one
// register, every lane by the operations that glm gives its element, in the same order (a - b as a + -b): the same
// numbers to the bit, but for which NaN a turn that is not a number gives.
Solid Solid::Of(const Shape& shape, const Pose& pose) {
#if defined(__SSE2__)
  const __m128 p = lanes::In(pose.Rotation);
  const __m128 turned = lanes::Rotate(p, lanes::In(shape.Centre * pose.Scale));
  const __m128 product = lanes::Product(p, lanes::In(shape.Rotation));
  Solid solid{pose.Position + lanes::Out(turned), kUnturned, shape.HalfSize, shape.Radius};
  _mm_storeu_ps(&solid.Rotation.x, product);
#else
  Solid solid{pose.ToWorld(shape.Centre), pose.Rotation * shape.Rotation, shape.HalfSize, shape.Radius};
#endif
  if (pose.Scale == Vec3(1)) return solid;

  const auto along = [&](Vec3 axis) { return Length(pose.Scale * Rotate(shape.Rotation, axis)); };
  const Vec3 scale(along(kRight), along(kUp), along(kForward));
  solid.HalfSize *= scale;
  solid.Radius *= std::max({scale.x, scale.z, shape.Kind == Shape::Form::kSphere ? scale.y : 0});
  return solid;
}

#if defined(__SSE2__)
namespace {

// The sum of the turned axes' spans, each axis as glm's mat3_cast makes it. With SSE each axis is made in three lanes
// at once, every lane by the operations that glm gives its element, in the same order (1 - t as -t + 1, a - b as
// a + -b; an element off the diagonal has 0 added, which may turn -0 into 0, a sign that its span drops): the same
// numbers to the bit, but for which NaN a rotation that is not a number gives.
// The reach of a solid that is no sphere comes in the first three lanes; the fourth is not a reach.
[[gnu::always_inline]] inline __m128 ReachOfTurned(const Solid& solid) {
  constexpr int x = 0;
  constexpr int y = 1;
  constexpr int z = 2;
  constexpr int w = 3;
  static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, y) == 4 && offsetof(Quat, z) == 8 && offsetof(Quat, w) == 12);
  const __m128 q = _mm_loadu_ps(&solid.Rotation.x);
  const __m128 sign = _mm_set1_ps(-0.0f);
  const __m128 first = _mm_castsi128_ps(_mm_setr_epi32(-1, 0, 0, 0));
  const __m128 second = _mm_castsi128_ps(_mm_setr_epi32(0, -1, 0, 0));
  const __m128 third = _mm_castsi128_ps(_mm_setr_epi32(0, 0, -1, 0));
  // The span of an axis whose elements are twice `own` + `other`, or `own` - `other` in the lane `minus`, and one
  // less that in the lane `diagonal`.
  const auto span = [&](__m128 own, __m128 other, __m128 minus, __m128 diagonal) {
    const __m128 doubled = _mm_mul_ps(_mm_set1_ps(2), _mm_add_ps(own, _mm_xor_ps(other, _mm_and_ps(minus, sign))));
    const __m128 element =
        _mm_add_ps(_mm_xor_ps(doubled, _mm_and_ps(diagonal, sign)), _mm_and_ps(diagonal, _mm_set1_ps(1)));
    return _mm_andnot_ps(sign, element);
  };
  // (1 - 2(yy + zz), 2(xy + wz), 2(xz - wy)), (2(xy - wz), 1 - 2(xx + zz), 2(yz + wx)),
  // (2(xz + wy), 2(yz - wx), 1 - 2(xx + yy)).
  const __m128 span0 = span(_mm_mul_ps(Pick<y, x, x>(q), Pick<y, y, z>(q)),
                            _mm_mul_ps(Pick<z, w, w>(q), Pick<z, z, y>(q)), third, first);
  const __m128 span1 = span(_mm_mul_ps(Pick<x, x, y>(q), Pick<y, x, z>(q)),
                            _mm_mul_ps(Pick<w, z, w>(q), Pick<z, z, x>(q)), first, second);
  const __m128 span2 = span(_mm_mul_ps(Pick<x, y, x>(q), Pick<z, z, x>(q)),
                            _mm_mul_ps(Pick<w, w, y>(q), Pick<y, x, y>(q)), second, third);
  const __m128 sum =
      _mm_add_ps(_mm_mul_ps(span0, _mm_set1_ps(solid.HalfSize.x)), _mm_mul_ps(span1, _mm_set1_ps(solid.HalfSize.y)));
  const __m128 reach =
      _mm_add_ps(_mm_add_ps(sum, _mm_mul_ps(span2, _mm_set1_ps(solid.HalfSize.z))), _mm_set1_ps(solid.Radius));
  return reach;
}

}  // namespace
#endif

Vec3 Solid::Reach() const {
  if (IsSphere()) return Vec3(Radius);
#if defined(__SSE2__)
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, ReachOfTurned(*this));
  return {lanes[0], lanes[1], lanes[2]};
#else
  const glm::mat3 axes = glm::mat3_cast(Rotation);
  return glm::abs(axes[0]) * HalfSize.x + glm::abs(axes[1]) * HalfSize.y + glm::abs(axes[2]) * HalfSize.z + Radius;
#endif
}

// The centre less and plus the reach, three lanes at a time, and 0 in the fourth as Bullet's vectors are made.
btDbvtVolume Solid::Box() const {
#if defined(__SSE2__)
  const __m128 first_three = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
  const __m128 reach = _mm_and_ps(IsSphere() ? _mm_set1_ps(Radius) : ReachOfTurned(*this), first_three);
  const __m128 centre = _mm_setr_ps(Centre.x, Centre.y, Centre.z, 0);
  btDbvtVolume box;
  _mm_storeu_ps(box.tMins().m_floats, _mm_sub_ps(centre, reach));
  _mm_storeu_ps(box.tMaxs().m_floats, _mm_add_ps(centre, reach));
  return box;
#else
  return btDbvtVolume::FromCE(ToBullet(Centre), ToBullet(Reach()));
#endif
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

void PlacedPoints::PlaceHull(const Solid& solid, std::span<const Vec3> points, Vec3 scale) {
#if defined(__SSE2__)
  const Turn turn(solid);
  const Lanes scales{_mm_set1_ps(scale.x), _mm_set1_ps(scale.y), _mm_set1_ps(scale.z)};
  const __m128 beyond = _mm_set1_ps(std::numeric_limits<float>::infinity());
  __m128 low[2] = {beyond, beyond};
  __m128 high[2] = {_mm_xor_ps(beyond, _mm_set1_ps(-0.0f)), _mm_xor_ps(beyond, _mm_set1_ps(-0.0f))};
  for (std::size_t first = 0; first < points.size(); first += 4) {
    Lanes local;
    if (first + 4 <= points.size()) {
      // Four points of three floats side by side, x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3, taken apart by axis.
      const float* floats = &points[first].x;
      const __m128 a = _mm_loadu_ps(floats);
      const __m128 b = _mm_loadu_ps(floats + 4);
      const __m128 c = _mm_loadu_ps(floats + 8);
      const __m128 x2y2x3y3 = _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 1, 3, 2));
      const __m128 y0z0y1z1 = _mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 0, 2, 1));
      local = {_mm_shuffle_ps(a, x2y2x3y3, _MM_SHUFFLE(2, 0, 3, 0)),
               _mm_shuffle_ps(y0z0y1z1, x2y2x3y3, _MM_SHUFFLE(3, 1, 2, 0)),
               _mm_shuffle_ps(y0z0y1z1, c, _MM_SHUFFLE(3, 0, 3, 1))};
    } else {
      // The last few, the lanes beyond them filled with the last point, which changes neither box.
      alignas(16) float lanes[3][4];
      for (std::size_t lane = 0; lane < 4; ++lane) {
        const Vec3 point = points[std::min(first + lane, points.size() - 1)];
        lanes[0][lane] = point.x;
        lanes[1][lane] = point.y;
        lanes[2][lane] = point.z;
      }
      local = {_mm_load_ps(lanes[0]), _mm_load_ps(lanes[1]), _mm_load_ps(lanes[2])};
    }
    const Lanes placed =
        PlaceFour(turn, {_mm_mul_ps(local.X, scales.X), _mm_mul_ps(local.Y, scales.Y), _mm_mul_ps(local.Z, scales.Z)});
    Store(placed, *this, first);
    // min(c, low) is (c < low ? c : low), as std::min(low, c) is; likewise the highest.
    low[0] = _mm_min_ps(placed.X, low[0]);
    low[1] = _mm_min_ps(placed.Z, low[1]);
    high[0] = _mm_max_ps(placed.X, high[0]);
    high[1] = _mm_max_ps(placed.Z, high[1]);
  }
  alignas(16) float lows[2][4];
  alignas(16) float highs[2][4];
  for (int axis = 0; axis < 2; ++axis) {
    _mm_store_ps(lows[axis], low[axis]);
    _mm_store_ps(highs[axis], high[axis]);
  }
  Low = {std::min({lows[0][0], lows[0][1], lows[0][2], lows[0][3]}),
         std::min({lows[1][0], lows[1][1], lows[1][2], lows[1][3]})};
  High = {std::max({highs[0][0], highs[0][1], highs[0][2], highs[0][3]}),
          std::max({highs[1][0], highs[1][1], highs[1][2], highs[1][3]})};
#else
  Low = Vec2(std::numeric_limits<float>::infinity());
  High = -Low;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 corner = solid.Centre + Rotate(solid.Rotation, points[i] * scale);
    X[i] = corner.x;
    Y[i] = corner.y;
    Z[i] = corner.z;
    Low = {std::min(Low.x, corner.x), std::min(Low.y, corner.z)};
    High = {std::max(High.x, corner.x), std::max(High.y, corner.z)};
  }
#endif
}

// A hull's points are placed four lanes at a time, so the lanes up to the next four hold numbers and the last few
// are masked off.
std::size_t PlacedPoints::WithinReach(std::size_t count, float top, float upright, float radius, float reach,
                                      std::array<std::size_t, kMost>& within) const {
  std::size_t found = 0;
#if defined(__SSE2__)
  const __m128 tops = _mm_set1_ps(top);
  const __m128 uprights = _mm_set1_ps(upright);
  const __m128 radii = _mm_set1_ps(radius);
  const __m128 reaches = _mm_set1_ps(reach);
  for (std::size_t first = 0; first < count; first += 4) {
    const __m128 gaps = _mm_sub_ps(_mm_mul_ps(_mm_sub_ps(_mm_load_ps(&Y[first]), tops), uprights), radii);
    unsigned near = static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(gaps, reaches)));
    if (count - first < 4) near &= (1u << (count - first)) - 1;
    for (; near != 0; near &= near - 1) within[found++] = first + static_cast<std::size_t>(std::countr_zero(near));
  }
#else
  for (std::size_t i = 0; i < count; ++i) {
    if ((Y[i] - top) * upright - radius < reach) within[found++] = i;
  }
#endif
  return found;
}

std::size_t PlacedPoints::PlaceCorners(const Solid& solid) {
  const std::size_t count = solid.Radius == 0 ? 8 : solid.IsSphere() ? 1 : 2;
#if defined(__SSE2__)
  // The sides' signs of corner i: x from its second bit, y from its first, z from its third.
  alignas(16) static constexpr float kSigns[3][8] = {
      {-1, -1, 1, 1, -1, -1, 1, 1}, {-1, 1, -1, 1, -1, 1, -1, 1}, {-1, -1, -1, -1, 1, 1, 1, 1}};
  const Turn turn(solid);
  const Lanes half{_mm_set1_ps(solid.HalfSize.x), _mm_set1_ps(solid.HalfSize.y), _mm_set1_ps(solid.HalfSize.z)};
  for (std::size_t first = 0; first < count; first += 4) {
    const Lanes local{_mm_mul_ps(half.X, _mm_load_ps(&kSigns[0][first])),
                      _mm_mul_ps(half.Y, _mm_load_ps(&kSigns[1][first])),
                      _mm_mul_ps(half.Z, _mm_load_ps(&kSigns[2][first]))};
    Store(PlaceFour(turn, local), *this, first);
  }
#else
  std::size_t i = 0;
  solid.ForEachCorner([&](Vec3 corner) {
    X[i] = corner.x;
    Y[i] = corner.y;
    Z[i] = corner.z;
    ++i;
  });
#endif
  return count;
}

}  // namespace motti
