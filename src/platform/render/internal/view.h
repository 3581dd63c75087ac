// One look at the scene, as every pass needs it: where from, how far, in what light. Upload() hands it to the shaders,
// which all begin with the same block of uniforms and the same functions for light and fog.
#pragma once

#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/parts.h"
#include "platform/render/internal/daylight.h"
#include "platform/render/internal/gl.h"
#include "platform/render/quality.h"

namespace motti {

// The texture units that keep their role through a whole frame. Unit 0 is each pass's own.
inline constexpr int kNoiseUnit = 1;
inline constexpr int kShadowUnit = 2;

using Bytes4 = std::array<std::uint8_t, 4>;
Bytes4 ToBytes(Vec4 shares);
inline Vec4 Rgba(Colour colour) { return {colour.R, colour.G, colour.B, colour.A}; }

struct Glimmer {
  Vec3 Position;
  float Range;
  Vec3 Light;
  Vec3 Direction = kZero;
  float ConeCosine = -2;  // below -1 it shines all round
};

struct View {
  static constexpr int kMostGlimmers = 6;

  static View Through(const Camera& camera, Vec2 pixels, const Daylight& light);
  // Looks along `rotation`'s +z at a box that reaches `half_size` from its centre.
  static View OfBox(Vec3 centre, Quat rotation, Vec3 half_size);

  bool Sees(Vec3 centre, float radius) const;
  // Metres to half the screen's height at that point.
  float HalfHeightAt(Vec3 point) const { return Flat ? HalfSize.y : Distance(point, Eye) * HalfSize.y; }
  // 0 in clear air, 1 where nothing shows.
  float FogAt(float distance) const;
  Mat4 Projection() const;  // of positions relative to the eye
  void Upload(const gl::Buffer& uniforms) const;

  template <class T>
  T ByQuality(T low, T medium, T high) const {
    return Level == QualityLevel::kLow ? low : Level == QualityLevel::kMedium ? medium : high;
  }

  Vec3 Eye = kZero;
  Vec3 Right = kRight;
  Vec3 Up = kUp;
  Vec3 Forward = kForward;
  bool Flat = false;    // orthographic
  Vec2 HalfSize{1, 1};  // of the picture: in metres when flat, else at a depth of 1
  float Near = 0;
  float Far = 1;
  float Zoom = 1;  // against a 60 degree view
  Vec2 Pixels{1, 1};
  LayerSet Layers = LayerSet::All();
  QualityLevel Level = QualityLevel::kLow;

  Daylight Light;
  float FogReach = 0;  // 0: no fog
  float Haze = 0;      // a rate per metre
  std::vector<Glimmer> Glimmers;
  Mat4 ToShadow{0};  // from positions relative to the eye
};

// A program whose two sources may use the view's uniforms and functions.
class ViewProgram : public gl::Program {
 public:
  ViewProgram(std::string_view vertex_source, std::string_view fragment_source, std::string_view defines = {});
};

// The define that makes Sunlit() read a shadow map, at the levels that have one.
std::string_view ShadowDefines(QualityLevel level);

}  // namespace motti
