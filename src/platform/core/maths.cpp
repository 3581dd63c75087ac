#include "platform/core/maths.h"

#include <algorithm>
#include <array>

#include "platform/core/internal/lanes.h"

namespace motti {
namespace {

// The noise is the gradient kind on the unit lattice. Each corner of the lattice square about a point is hashed in two
// rounds of h -> (34 h + 1) h modulo 289, first its column and then that plus its row, and the hash picks the corner's
// gradient; the gradients' slopes towards the point are blended with a fifth-order fade. Every step below is the
// float operation in the order the noise was first worked out in, so that the same point gives the same bits.

float Scramble(float hash) {  // its quotient is taken by multiplying with 1 / 289
  const float spread = (hash * 34 + 1) * hash;
  return spread - std::floor(spread * (1.0f / 289)) * 289;
}

Vec2 Gradient(float hash) {
  const float turn = hash / 41;
  const float x = 2 * (turn - std::floor(turn)) - 1;
  const float y = std::abs(x) - 0.5f;
  const float folded = x - std::floor(x + 0.5f);
  const float length_squared = folded * folded + y * y;
  const float scale = static_cast<float>(1.79284291400159) - static_cast<float>(0.85373472095314) * length_squared;
  return {folded * scale, y * scale};
}

float Slope(Vec2 gradient, float along, float across) { return gradient.x * along + gradient.y * across; }

float Fade(float t) { return (t * t * t) * (t * (t * 6 - 15) + 10); }

float Blend(float from, float to, float share) { return from * (1 - share) + to * share; }

float Finish(float south_west, float south_east, float north_west, float north_east, float fade_x, float fade_y) {
  const float south = Blend(south_west, south_east, fade_x);
  const float north = Blend(north_west, north_east, fade_x);
  return static_cast<float>(2.3) * Blend(south, north, fade_y) * 0.5f + 0.5f;
}

// Any point, including the huge and the not finite: the lattice coordinates are wrapped with a float quotient.
float PlainNoise(float x, float y) {
  const auto wrap = [](float corner) { return corner - 289 * std::floor(corner / 289); };
  const float west = std::floor(x), south = std::floor(y);
  const float column = wrap(west + 0), next_column = wrap(west + 1);
  const float row = wrap(south + 0), next_row = wrap(south + 1);
  const float along = x - west - 0, across = y - south - 0;
  const float along_east = x - west - 1, across_north = y - south - 1;
  const auto corner = [](float column, float row, float along, float across) {
    return Slope(Gradient(Scramble(Scramble(column) + row)), along, across);
  };
  return Finish(corner(column, row, along, across), corner(next_column, row, along_east, across),
                corner(column, next_row, along, across_north), corner(next_column, next_row, along_east, across_north),
                Fade(along), Fade(across));
}

// Below this distance from the origin every corner is a whole number that a float holds exactly, its float wrap is
// the whole-number remainder, and each hash round gives a whole number of at most 289: both rounds and the gradients
// come from tables worked out once with the float steps above.
constexpr float kLatticeReach = 4194304;  // 2^22

struct Lattice {
  std::array<int, 289> FirstRound{};
  std::array<Vec2, 2 * 289 + 1> Gradients{};
};

// A sample taken alone takes these three in line, the tables' guard and all, for the landscapes take millions.
[[gnu::always_inline]] inline const Lattice& TheLattice() {
  static const Lattice lattice = [] {
    Lattice made;
    for (int column = 0; column < 289; ++column) made.FirstRound[column] = static_cast<int>(Scramble(column));
    for (int hash = 0; hash < 2 * 289 + 1; ++hash) made.Gradients[hash] = Gradient(Scramble(hash));
    return made;
  }();
  return lattice;
}

int Wrap(int corner) {
  const int left = corner % 289;
  return left < 0 ? left + 289 : left;
}

// What a point's noise needs of its x, worked out once for a row of points.
struct NoiseColumn {
  int West = 0;  // the first round's hashes of the columns either side
  int East = 0;
  float Along = 0;  // the point's offset from the west column, and from the east one
  float AlongEast = 0;
  float FadeX = 0;
};

[[gnu::always_inline]] inline NoiseColumn ColumnAt(const Lattice& lattice, float x) {
  const float west = std::floor(x);
  const int column = Wrap(static_cast<int>(west));
  const float along = x - west;
  return {lattice.FirstRound[column], lattice.FirstRound[column == 288 ? 0 : column + 1], along, along - 1,
          Fade(along)};
}

[[gnu::always_inline]] inline float NoiseAt(const Lattice& lattice, const NoiseColumn& column, float y) {
  const float south = std::floor(y);
  const int row = Wrap(static_cast<int>(south));
  const int next_row = row == 288 ? 0 : row + 1;
  const float across = y - south;
  const float across_north = across - 1;
  const auto& gradients = lattice.Gradients;
  return Finish(Slope(gradients[column.West + row], column.Along, across),
                Slope(gradients[column.East + row], column.AlongEast, across),
                Slope(gradients[column.West + next_row], column.Along, across_north),
                Slope(gradients[column.East + next_row], column.AlongEast, across_north), column.FadeX, Fade(across));
}

bool WithinReach(float coordinate) { return std::abs(coordinate) < kLatticeReach; }

#if defined(__SSE2__)
// Four points of a row at once, each lane the float steps of NoiseAt. Every y must be within reach; the floor is the
// truncation less one where it rose, which is exact there.
void FourNoisesAt(const Lattice& lattice, const NoiseColumn& column, const float* ys, float* out) {
  const __m128 one = _mm_set1_ps(1);
  const auto floor = [one](__m128 value) {
    const __m128 truncated = _mm_cvtepi32_ps(_mm_cvttps_epi32(value));
    return _mm_sub_ps(truncated, _mm_and_ps(_mm_cmpgt_ps(truncated, value), one));
  };
  const auto fade = [](__m128 t) {
    const __m128 cube = _mm_mul_ps(_mm_mul_ps(t, t), t);
    const __m128 inner = _mm_sub_ps(_mm_mul_ps(t, _mm_set1_ps(6)), _mm_set1_ps(15));
    return _mm_mul_ps(cube, _mm_add_ps(_mm_mul_ps(t, inner), _mm_set1_ps(10)));
  };
  const auto blend = [one](__m128 from, __m128 to, __m128 share) {
    return _mm_add_ps(_mm_mul_ps(from, _mm_sub_ps(one, share)), _mm_mul_ps(to, share));
  };
  const __m128 y = _mm_loadu_ps(ys);
  const __m128 south = floor(y);
  const __m128 wraps = _mm_set1_ps(289);
  const __m128i row = _mm_cvttps_epi32(_mm_sub_ps(south, _mm_mul_ps(wraps, floor(_mm_div_ps(south, wraps)))));
  const __m128i last_row = _mm_cmpeq_epi32(row, _mm_set1_epi32(288));
  const __m128i next_row =
      _mm_sub_epi32(_mm_add_epi32(row, _mm_set1_epi32(1)), _mm_and_si128(last_row, _mm_set1_epi32(289)));
  alignas(16) std::array<int, 16> hashes;
  _mm_store_si128(reinterpret_cast<__m128i*>(&hashes[0]), _mm_add_epi32(row, _mm_set1_epi32(column.West)));
  _mm_store_si128(reinterpret_cast<__m128i*>(&hashes[4]), _mm_add_epi32(row, _mm_set1_epi32(column.East)));
  _mm_store_si128(reinterpret_cast<__m128i*>(&hashes[8]), _mm_add_epi32(next_row, _mm_set1_epi32(column.West)));
  _mm_store_si128(reinterpret_cast<__m128i*>(&hashes[12]), _mm_add_epi32(next_row, _mm_set1_epi32(column.East)));
  const auto slope = [&](int corner, __m128 along, __m128 across) {
    const Vec2* gradients = lattice.Gradients.data();
    const int* hash = &hashes[4 * corner];
    const auto pair = [](const Vec2& low, const Vec2& high) {
      const __m128 two = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&low));
      return _mm_loadh_pi(two, reinterpret_cast<const __m64*>(&high));
    };
    const __m128 first = pair(gradients[hash[0]], gradients[hash[1]]);
    const __m128 second = pair(gradients[hash[2]], gradients[hash[3]]);
    const __m128 xs = _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 ys = _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_add_ps(_mm_mul_ps(xs, along), _mm_mul_ps(ys, across));
  };
  const __m128 along = _mm_set1_ps(column.Along);
  const __m128 along_east = _mm_set1_ps(column.AlongEast);
  const __m128 across = _mm_sub_ps(y, south);
  const __m128 across_north = _mm_sub_ps(across, one);
  const __m128 fade_x = _mm_set1_ps(column.FadeX);
  const __m128 southern = blend(slope(0, along, across), slope(1, along_east, across), fade_x);
  const __m128 northern = blend(slope(2, along, across_north), slope(3, along_east, across_north), fade_x);
  const __m128 blended = _mm_mul_ps(_mm_set1_ps(static_cast<float>(2.3)), blend(southern, northern, fade(across)));
  _mm_storeu_ps(out, _mm_add_ps(_mm_mul_ps(blended, _mm_set1_ps(0.5f)), _mm_set1_ps(0.5f)));
}
#endif

}  // namespace

int RoundToInt(float value) {
  constexpr float kLargest = 2147483520.0f;  // the last float below 2^31
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(Clamp(value, -kLargest, kLargest)));
}

float Noise(float x, float y) {
  if (!WithinReach(x) || !WithinReach(y)) return PlainNoise(x, y);
  const Lattice& lattice = TheLattice();
  return NoiseAt(lattice, ColumnAt(lattice, x), y);
}

void NoiseAlong(float x, std::span<const float> ys, std::span<float> out) {
  const Lattice& lattice = TheLattice();
  if (!WithinReach(x)) {
    for (size_t i = 0; i < ys.size(); ++i) out[i] = PlainNoise(x, ys[i]);
    return;
  }
  const NoiseColumn column = ColumnAt(lattice, x);
  const auto single = [&](size_t i) {
    out[i] = WithinReach(ys[i]) ? NoiseAt(lattice, column, ys[i]) : PlainNoise(x, ys[i]);
  };
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= ys.size(); i += 4) {
    if (std::all_of(&ys[i], &ys[i] + 4, WithinReach)) {
      FourNoisesAt(lattice, column, &ys[i], &out[i]);
    } else {
      for (size_t j = i; j < i + 4; ++j) single(j);
    }
  }
#endif
  for (; i < ys.size(); ++i) single(i);
}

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

// glm's angleAxis(Radians(heading), up) * angleAxis(Radians(pitch), right) * angleAxis(Radians(roll), forward). With
// SSE each turn is made and multiplied in the lanes of one register, every lane by the operations that glm gives its
// element, in the same order: the same numbers to the bit, but for which NaN an angle that is not a number gives.
Quat FromAngles(float pitch, float heading, float roll) {
#if defined(__SSE2__)
  using namespace lanes;
  // angleAxis: (axis * sin(a / 2), cos(a / 2)), the cosine taken as 1 times itself.
  const auto about = [](Vec3 axis, float degrees) {
    const float half = Radians(degrees) * 0.5f;
    const float sine = std::sin(half);
    const float cosine = std::cos(half);
    const __m128 pair = _mm_unpacklo_ps(_mm_set_ss(sine), _mm_set_ss(cosine));
    return _mm_mul_ps(_mm_setr_ps(axis.x, axis.y, axis.z, 1), Pick<kX, kX, kX, kY>(pair));
  };
  const __m128 turn = Product(Product(about(kUp, heading), about(kRight, pitch)), about(kForward, roll));
  Quat turned;
  _mm_storeu_ps(&turned.x, turn);
  return turned;
#else
  return glm::angleAxis(Radians(heading), kUp) * glm::angleAxis(Radians(pitch), kRight) *
         glm::angleAxis(Radians(roll), kForward);
#endif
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

// Every object below the top takes its pose this way whenever it is read after a move. With SSE the turn of the place,
// the product of the two turns and the scale are each worked out in the lanes of one register, every lane by the
// operations that glm gives its element, in the same order (a - b as a + -b): the same numbers to the bit, but for
// which NaN a pose that is not a number gives.
void PlaceWithin(const Pose& above, const Pose& local, Pose& world) {
#if defined(__SSE2__)
  lanes::PlaceWithin(above, local, world);
#else
  world = {above.ToWorld(local.Position), above.Rotation * local.Rotation, above.Scale * local.Scale};
#endif
}

double Percentile(std::vector<double> sample, double share) {
  if (sample.empty()) return 0;
  const auto nth = sample.begin() + std::lround(share * static_cast<double>(sample.size() - 1));
  std::ranges::nth_element(sample, nth);
  return *nth;
}

}  // namespace motti
