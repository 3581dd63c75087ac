/*
 * Turns a camera or a box into a view, and the view into culling tests, fog amounts and the
 * uniform block that shaders read. Through() and OfBox() fill in the frame and the range; Sees(),
 * FogAt() and Projection() work from those fields, and Upload() packs them with the light.
 * ViewProgram puts the shared shader text before both of its sources, so the block's layout has to
 * be the same in that text and in C++.
 */
#include "platform/render/internal/view.h"

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/camera.h"
#include "platform/render/sky.h"

namespace motti {
namespace {

// What is held has a pass of its own, so the rest can begin further out, where depths are finer.
constexpr float kLeastNear = 0.15f;
constexpr float kFogBegins = 0.45f;  // as a share of its reach

// Mirrors the std140 block in kShared field for field. There a vec3 and the float after it share
// 16 bytes, so each pair is one Vec4 here, and the 18 glimmer vectors are kMostGlimmers times
// three. A change on one side needs the same change on the other.
struct Uniforms {
  Mat4 Projection, ToShadow;
  Vec4 EyeAndTime, ToSunAndNight, Sun, Ambient, Zenith, Horizon, Glow, Cloud, Fog;
  Vec4 Glimmers[View::kMostGlimmers][3];
};

constexpr std::string_view kShared = R"(
layout(std140) uniform View {
  mat4 projection, to_shadow;
  vec3 eye; float time;
  vec3 to_sun; float night;
  vec4 sun, ambient, zenith, horizon, glow, cloud;
  float fog_begins, fog_ends, haze, glimmer_count;
  vec4 glimmers[18];
};
uniform sampler2D noise;

vec3 SkyColour(vec3 direction) {
  float low = 1.0 - clamp(direction.y, 0.0, 1.0);
  float sunward = dot(direction, to_sun) * 0.5 + 0.5;
  sunward *= sunward;
  sunward *= sunward;
  low *= low;
  vec3 air = mix(zenith.rgb, horizon.rgb, low * low * 0.75 + low * 0.25);
  return mix(air, glow.rgb, sunward * (low * low * 0.75 + sunward * sunward * sunward * 0.25));
}

// The air before a point relative to the eye: what it adds, and in `a` the share that it lets through.
vec4 Air(vec3 place) {
  float range = max(length(place), 0.001);
  float clear = (1.0 - smoothstep(fog_begins, fog_ends, range)) * exp(-haze * range);
  return vec4(SkyColour(place / range) * (1.0 - clear), clear);
}

// All the light but the sun's.
vec3 Surroundings(vec3 place, vec3 normal) {
  vec3 bounced = vec3(ambient.g) * 0.5 + sun.rgb * 0.05;
  vec3 light = mix(bounced, ambient.rgb, normal.y * 0.45 + 0.55);
  for (int i = 0; i < int(glimmer_count) * 3; i += 3) {
    vec3 to_lamp = glimmers[i].xyz - place;
    float range = max(length(to_lamp), 0.01);
    float fall = max(1.0 - range / glimmers[i].w, 0.0);
    float cone = glimmers[i + 2].w;
    float within = clamp((dot(-to_lamp / range, glimmers[i + 2].xyz) - cone) * 3.0 / (1.0 - cone), 0.0, 1.0);
    light += glimmers[i + 1].rgb * fall * fall * within * max(dot(normal, to_lamp) / range * 0.65 + 0.35, 0.0);
  }
  return light;
}

// From an amount of light to the screen's scale, with a shoulder that keeps sunlit snow from burning out.
vec3 Exposed(vec3 light) { return sqrt(light * 1.3 / (1.0 + 0.3 * light)); }

vec3 ShadowPlace(vec3 place) { return (to_shadow * vec4(place, 1.0)).xyz; }
float ShadowFade(vec3 at) {
  vec2 out_of_middle = abs(at.xy - 0.5);
  return clamp((0.5 - max(out_of_middle.x, out_of_middle.y)) * 12.0, 0.0, 1.0);
}
#ifdef SHADOW_MAP
uniform highp sampler2DShadow shadows;
float Sunlit(vec3 at) { return mix(1.0, texture(shadows, at), ShadowFade(at)); }
#else
uniform sampler2D shadows;
float Sunlit(vec3 at) { return 1.0 - texture(shadows, at.xy).r * ShadowFade(at); }
#endif
)";

std::string WithShared(std::string_view defines, std::string_view source) {
  return fmt::format("{}\n{}{}", defines, kShared, source);
}

View Posed(Vec3 eye, Quat rotation) {
  return {eye, Rotate(rotation, kRight), Rotate(rotation, kUp), Rotate(rotation, kForward)};
}

}  // namespace

Bytes4 ToBytes(Vec4 shares) {
  // The cast truncates, so adding 0.5 rounds: a share of 0.5 becomes 128, and 1 becomes 255.
  const Vec4 scaled = glm::clamp(shares, 0.0f, 1.0f) * 255.0f + 0.5f;
  const auto byte = [&](int part) { return static_cast<std::uint8_t>(scaled[part]); };
  return {byte(0), byte(1), byte(2), byte(3)};
}

View View::Through(const Camera& camera, Vec2 pixels, const Daylight& light) {
  const Pose pose = camera.Self().DrawPose();
  View view = Posed(pose.Position, pose.Rotation);
  view.Flat = camera.Orthographic;
  const float half_height = view.Flat ? camera.OrthographicSize : camera.HalfViewSlope();
  view.HalfSize = Vec2(pixels.x / pixels.y, 1) * half_height;
  view.Near = std::max(camera.NearClip, kLeastNear);
  view.Far = camera.FarClip;
  // A 60 degree view has a half slope of tan 30, which gives 1; a 30 degree view gives about 2.15.
  view.Zoom = view.Flat ? 1 : std::tan(Radians(30)) / half_height;
  view.Pixels = pixels;
  view.Layers = camera.Layers.Without(camera.CloseLayers);
  view.Level = Use<Quality>().Level;
  view.Light = view.Flat ? Daylight::ForMap() : light;
  if (!camera.HasFog()) return view;

  view.Far = camera.ReachAt(view.Eye);
  view.FogReach = view.Far;
  // Far is the reach by now, so haze thickens as the reach closes in: with FarClip 1000, a reach
  // of 500 and the sky's Fog at 0, it is 0.0018 per metre.
  view.Haze = (0.45f / view.Far + 0.022f * Squared(Use<Sky>().Fog)) * camera.FarClip / view.Far;
  return view;
}

View View::OfBox(Vec3 centre, Quat rotation, Vec3 half_size) {
  View view = Posed(centre, rotation);
  view.Flat = true;
  view.HalfSize = Vec2(half_size);
  // The eye sits in the middle of the box, so the near plane lies behind it, which only a flat
  // projection allows.
  view.Near = -half_size.z;
  view.Far = half_size.z;
  return view;
}

bool View::Sees(Vec3 centre, float radius) const {
  const Vec3 offset = centre - Eye;
  const float depth = Dot(offset, Forward);
  if (!(depth > Near - radius && depth < Far + radius)) return false;
  if (FogReach > 0 && LengthSquared(offset) > Squared(FogReach + radius)) return false;
  // In perspective the side planes slant, so a sphere needs more room than its radius: with a half
  // size of 1, a depth of 10 and a radius of 1, the limit is 11.41.
  const Vec2 room = Flat ? HalfSize + radius : HalfSize * depth + glm::sqrt(1.0f + HalfSize * HalfSize) * radius;
  return std::abs(Dot(offset, Right)) < room.x && std::abs(Dot(offset, Up)) < room.y;
}

// Follows the same curve as Air() in the shaders, and the two must change together. Leaves early
// without fog, since smoothstep would divide by a range of zero.
float View::FogAt(float distance) const {
  if (FogReach <= 0) return 0;
  return 1 - (1 - glm::smoothstep(FogReach * kFogBegins, FogReach, distance)) * std::exp(-Haze * distance);
}

Mat4 View::Projection() const {
  // The axes are at right angles and of length 1, so the transpose undoes the rotation.
  const Mat4 turn(glm::transpose(glm::mat3(Right, Up, Forward)));
  if (Flat) return glm::orthoLH_NO(-HalfSize.x, HalfSize.x, -HalfSize.y, HalfSize.y, Near, Far) * turn;
  return glm::perspectiveLH_NO(2 * std::atan(HalfSize.y), HalfSize.x / HalfSize.y, Near, Far) * turn;
}

void View::Upload(const gl::Buffer& uniforms) const {
  // Lamps past the sixth are dropped, so their order in Glimmers decides which are lit.
  const int glimmers = std::min<int>(Glimmers.size(), kMostGlimmers);
  // The shaders do the same sums without fog, so a huge reach keeps their smoothstep at 0 with its
  // edges apart.
  const float reach = FogReach > 0 ? FogReach : 1e9f;
  Uniforms block{Projection(),
                 ToShadow,
                 {Eye, Now()},
                 {Light.ToSun, Light.Night},
                 {Light.Sun, 0},
                 {Light.Ambient, 0},
                 {Light.Zenith, 0},
                 {Light.Horizon, 0},
                 {Light.Glow, 0},
                 {Light.Cloud, 0},
                 {reach * kFogBegins, reach, Haze, glimmers}};
  for (int i = 0; i < glimmers; ++i) {
    block.Glimmers[i][0] = {Glimmers[i].Position - Eye, Glimmers[i].Range};
    block.Glimmers[i][1] = {Glimmers[i].Light, 0};
    // A cosine of -2 with a zero direction makes the shader's cone term (0 + 2) * 3 / 3 = 2,
    // clamped to 1, so the lamp shines all round.
    block.Glimmers[i][2] = {Glimmers[i].Direction, Glimmers[i].ConeCosine};
  }
  gl::Fill(GL_UNIFORM_BUFFER, uniforms, std::span(&block, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms);
}

ViewProgram::ViewProgram(std::string_view vertex_source, std::string_view fragment_source, std::string_view defines)
    : Program(WithShared(defines, vertex_source), WithShared(defines, fragment_source)) {
  // Uniforms are set on the program in use, which then keeps them, so the units are given only
  // once.
  Use();
  Set("noise", kNoiseUnit);
  Set("shadows", kShadowUnit);
}

std::string_view ShadowDefines(QualityLevel level) { return level == QualityLevel::kLow ? "" : "#define SHADOW_MAP"; }

}  // namespace motti
