// Vectors and rotations. x is east, y up, z north. Angles are in degrees: a heading of 0 faces +z and grows towards
// +x, and a positive pitch is nose down.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace motti {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kUnturned{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Squared(float value) { return value * value; }

// NaN passes through both clamps.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

// `share` is held within 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * Clamp01(share);
}
constexpr float MoveTowards(float from, float to, float most) { return from + Clamp(to - from, -most, most); }

// Half to even. What does not fit an int is held at its ends, and NaN gives 0.
int RoundToInt(float value);

// Smooth noise of about 0..1, the same for every seed.
float Noise(float x, float y);
// Noise(x, ys[i]) into out[i] (as long as ys), for a row of points at once.
void NoiseAlong(float x, std::span<const float> ys, std::span<float> out);

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec3 vector) { return Dot(vector, vector); }
inline float Length(Vec3 vector) { return std::sqrt(LengthSquared(vector)); }
inline float DistanceSquared(Vec3 a, Vec3 b) { return LengthSquared(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline Vec3 AtHeight(Vec3 point, float y) { return {point.x, y, point.z}; }
inline bool IsFinite(Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

// Whether two are the same to the bit, not merely equal: zeros of either sign differ, and a NaN is itself. Told a
// word at a time, where comparing the bytes would be a call into the C library from code built at -O1.
inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
inline bool SameBits(float a, float b) { return Bits(a) == Bits(b); }
inline bool SameBits(Vec3 a, Vec3 b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}
inline bool SameBits(Quat a, Quat b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) | (Bits(a.w) ^ Bits(b.w))) == 0;
}

// A vector too short to have a direction gives zero.
inline Vec3 Normalised(Vec3 vector) {
  const float length = Length(vector);
  return length > 1e-5f ? vector / length : kZero;
}
// 0..180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

// Into [0, 360).
float WrapAngle(float degrees);
// The shorter way round, -180..180.
float AngleDifference(float from, float to);
float HeadingOf(Vec3 direction);

// Applies the roll, then the pitch, then the heading.
Quat FromAngles(float pitch, float heading, float roll);
inline Quat FromAngles(Vec3 angles) { return FromAngles(angles.x, angles.y, angles.z); }
inline Quat FromHeading(float heading) { return FromAngles(0, heading, 0); }
Quat AboutAxis(Vec3 axis, float degrees);
// Pitch, heading and roll, each in [0, 360), with the pitch never between 90 and 270.
Vec3 AnglesOf(Quat rotation);
// Turns +z to `direction`. A zero direction gives no turn.
Quat Facing(Vec3 direction, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float share);
float AngleBetween(Quat a, Quat b);
Quat TurnTowards(Quat from, Quat to, float most_degrees);

inline Vec3 Rotate(Quat rotation, Vec3 vector) { return rotation * vector; }
inline Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }

struct Pose {
  Vec3 Position = kZero;
  Quat Rotation = kUnturned;
  Vec3 Scale{1, 1, 1};

  Vec3 ToWorld(Vec3 local_point) const { return Position + Rotate(Rotation, local_point * Scale); }
  Vec3 ToLocal(Vec3 world_point) const { return Rotate(Inverse(Rotation), world_point - Position) / Scale; }
};

// Writes the pose in the world of one held at `local` within `above`: {above.ToWorld(local.Position), above.Rotation *
// local.Rotation, above.Scale * local.Scale}, to the bit. `world` may be either of the others.
void PlaceWithin(const Pose& above, const Pose& local, Pose& world);

// The value below which `share` of the sample lies (the nearest rank, halves up); 0 for an empty sample.
double Percentile(std::vector<double> sample, double share);

}  // namespace motti
