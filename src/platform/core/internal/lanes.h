// glm's float operations on vectors and turns, done in the lanes of one SSE register: every lane by the operations that
// glm gives its element, in the same order (a - b as a + -b), so the numbers are the same to the bit, but for which NaN
// comes of what is not a number. The fourth lane of a vector is 0 when it comes in and is never read out.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstddef>

#include "platform/core/maths.h"

namespace motti::lanes {

// A quaternion's elements as they lie, x, y, z and w, in a register's four lanes.
enum Lane { kX, kY, kZ, kW };
static_assert(offsetof(Quat, x) == 0 && offsetof(Quat, y) == 4 && offsetof(Quat, z) == 8 && offsetof(Quat, w) == 12);

// The lanes of `q` that the four of the result take.
template <Lane kA, Lane kB, Lane kC, Lane kD>
inline __m128 Pick(__m128 q) {
  return _mm_shuffle_ps(q, q, _MM_SHUFFLE(kD, kC, kB, kA));
}

inline __m128 In(const Vec3& v) {
  return _mm_movelh_ps(_mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&v.x)), _mm_load_ss(&v.z));
}
inline __m128 In(const Quat& q) { return _mm_loadu_ps(&q.x); }

inline void Store(__m128 lanes, Vec3& v) {
  _mm_storel_pi(reinterpret_cast<__m64*>(&v.x), lanes);
  _mm_store_ss(&v.z, _mm_movehl_ps(lanes, lanes));
}
inline Vec3 Out(__m128 lanes) {
  Vec3 v;
  Store(lanes, v);
  return v;
}

inline __m128 Broadcast(float value) { return _mm_set1_ps(value); }

// glm's cross(a, b): (a.y b.z - b.y a.z, a.z b.x - b.z a.x, a.x b.y - b.x a.y).
inline __m128 Cross(__m128 a, __m128 b) {
  return _mm_sub_ps(_mm_mul_ps(Pick<kY, kZ, kX, kY>(a), Pick<kZ, kX, kY, kZ>(b)),
                    _mm_mul_ps(Pick<kY, kZ, kX, kY>(b), Pick<kZ, kX, kY, kZ>(a)));
}

// a.x b.x + a.y b.y + a.z b.z, as Dot adds them.
inline float Dot(__m128 a, __m128 b) {
  const __m128 products = _mm_mul_ps(a, b);
  const __m128 two = _mm_add_ss(products, Pick<kY, kY, kY, kY>(products));
  return _mm_cvtss_f32(_mm_add_ss(two, _mm_movehl_ps(products, products)));
}

// glm's q * v: v + (cross(q, v) * q.w + cross(q, cross(q, v))) * 2.
inline __m128 Rotate(__m128 q, __m128 v) {
  const __m128 uv = Cross(q, v);
  return _mm_add_ps(v, _mm_mul_ps(_mm_add_ps(_mm_mul_ps(uv, Pick<kW, kW, kW, kW>(q)), Cross(q, uv)), Broadcast(2)));
}

// glm's p * r: w = p.w r.w - p.x r.x - p.y r.y - p.z r.z, x = p.w r.x + p.x r.w + p.y r.z - p.z r.y, and so on round.
inline __m128 Product(__m128 p, __m128 r) {
  const __m128 sign = Broadcast(-0.0f);
  const __m128 last = _mm_and_ps(_mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, -1)), sign);
  const __m128 second = _mm_xor_ps(_mm_mul_ps(Pick<kX, kY, kZ, kX>(p), Pick<kW, kW, kW, kX>(r)), last);
  const __m128 third = _mm_xor_ps(_mm_mul_ps(Pick<kY, kZ, kX, kY>(p), Pick<kZ, kX, kY, kY>(r)), last);
  const __m128 fourth = _mm_xor_ps(_mm_mul_ps(Pick<kZ, kX, kY, kZ>(p), Pick<kY, kZ, kX, kZ>(r)), sign);
  return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(Pick<kW, kW, kW, kW>(p), r), second), third), fourth);
}

// What PlaceWithin writes, for a caller that takes it where it stands.
inline void PlaceWithin(const Pose& above, const Pose& local, Pose& world) {
  const __m128 above_scale = In(above.Scale);
  const __m128 scale = _mm_mul_ps(above_scale, In(local.Scale));
  const __m128 p = In(above.Rotation);
  const __m128 position = _mm_add_ps(In(above.Position), Rotate(p, _mm_mul_ps(In(local.Position), above_scale)));
  const __m128 rotation = Product(p, In(local.Rotation));
  Store(position, world.Position);
  _mm_storeu_ps(&world.Rotation.x, rotation);
  Store(scale, world.Scale);
}

}  // namespace motti::lanes
#endif
