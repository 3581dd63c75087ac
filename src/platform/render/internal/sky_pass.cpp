/*
 * Draws the sky and the water from one grid of corners between -1 and 1 and one tiling noise
 * texture, both made in the constructor. For the sky the grid covers the screen, with the air's
 * colour worked out at its corners and sun, stars and clouds at each pixel. For water the same
 * grid is spread over a level plane around the eye and clamped to the sheet's edges. The noise has
 * to be bound to its unit before either is drawn.
 */
#include "platform/render/internal/sky_pass.h"

#include <glm/gtc/noise.hpp>

#include "platform/render/sky.h"
#include "platform/render/water_view.h"

namespace motti {
namespace {

constexpr int kNoiseSize = 256;
constexpr int kGridCells = 20;
constexpr int kGridIndices = kGridCells * kGridCells * 6;
constexpr float kRippleSpan = 500;  // the metres that a water's TextureScale refers to

// Setting z equal to w puts the sky at the far end of the depth range, behind everything solid.
// The ray is left at its own length, since only then does it interpolate correctly between
// corners.
constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right, up, forward;
out vec3 ray, air;
void main() {
  ray = forward + right * corner.x + up * corner.y;
  air = SkyColour(normalize(ray));
  gl_Position = vec4(corner, 1.0, 1.0);
})";

// `apart` is the squared distance between two unit directions, close to the squared angle: the
// disc ends at 0.0007, about 1.5 degrees from the sun. Stars come from a hash for each cell of a
// grid, which must exceed 0.98 to show, so roughly one cell in fifty has one. Cloud appears where
// the noise passes 0.66 with no cover and 0.28 with full cover. The 0.16 keeps the division finite
// at the horizon, and `risen` fades stars and clouds out there.
constexpr std::string_view kSkyFragment = R"(
uniform vec2 drift;
uniform float cover, clearness;
in vec3 ray, air;
out vec4 colour;
void main() {
  vec3 direction = normalize(ray);
  float risen = clamp(direction.y * 7.0, 0.0, 1.0) * clearness;
  vec3 off_sun = direction - to_sun;
  float apart = dot(off_sun, off_sun);
  float disc = clamp((0.0007 - apart) * 9000.0, 0.0, 1.0) + (0.5 - 0.35 * night) / (1.0 + apart * 500.0);
  vec3 shine = mix(glow.rgb * 0.6 + 0.55, vec3(0.86, 0.9, 1.0), night);
  vec3 sky = mix(air, shine, min(disc, 1.0) * clamp(direction.y * 40.0, 0.0, 1.0) * clearness);

  vec2 field = direction.xz / (1.0 + abs(direction.y)) * 150.0;
  vec2 chance = fract(floor(field) * vec2(0.1031, 0.1137));
  chance += dot(chance, chance.yx + 33.33);
  float star = max(fract((chance.x + chance.y) * chance.x) * 50.0 - 49.0, 0.0);
  vec2 in_cell = fract(field) - 0.5;
  sky += star * max(1.0 - dot(in_cell, in_cell) * 22.0, 0.0) * night * night * risen;

  vec4 pattern = textureLod(noise, direction.xz / (max(direction.y, 0.0) + 0.16) * vec2(0.085, 0.13) - drift, 0.0);
  float thickness = pattern.r * 0.82 + pattern.g * 0.18 - (0.66 - cover * 0.38);
  vec3 vapour = mix(cloud.rgb, mix(cloud.rgb, zenith.rgb, 0.4) * 0.92, clamp(thickness * 4.0 - 0.3, 0.0, 1.0));
  colour = vec4(mix(sky, vapour, smoothstep(0.0, 0.1, thickness) * risen * 0.9), 1.0);
})";

// The grid is densest under the eye, where the fog and the mirrored sky change fastest.
constexpr std::string_view kWaterVertex = R"(
layout(location = 0) in vec2 corner;
uniform vec4 sheet, ripples;
uniform float level, reach;
out vec3 place, mirrored;
out vec2 pattern_place;
out vec4 air;
void main() {
  vec2 spot = clamp(eye.xz + corner * abs(corner) * reach, sheet.xy, sheet.zw);
  place = vec3(spot.x, level, spot.y) - eye;
  pattern_place = spot * ripples.xy + ripples.zw;
  mirrored = SkyColour(normalize(vec3(place.x, abs(place.y) + length(place) * 0.1, place.z)));
  air = Air(place);
  gl_Position = projection * vec4(place, 1.0);
})";

// The mirrored share rises with the fourth power of the grazing angle, from 0.1 looking straight
// down to 0.85 along the surface, and the water grows more opaque with it. Glitter needs a
// reflection within about 8.5 degrees of the sun. On the map a plain colour replaces all of this.
// The last line multiplies by alpha, as the blending needs.
constexpr std::string_view kWaterFragment = R"(
uniform vec3 tint;
uniform float on_map;
in vec3 place, mirrored;
in vec2 pattern_place;
in vec4 air;
out vec4 colour;
void main() {
  vec2 wave = texture(noise, pattern_place + time * 0.006).gb - 0.5;
  vec3 normal = normalize(vec3(wave.x * 0.42, 1.0, wave.y * 0.25));
  vec3 sight = normalize(place);
  float grazing = 1.0 - abs(dot(sight, normal));
  float mirror = 0.1 + 0.75 * grazing * grazing * grazing * grazing;
  float glitter = max(dot(reflect(sight, normal), to_sun) * 90.0 - 89.0, 0.0);
  vec3 water = mix(tint, mirrored, mirror) + sqrt(sun.rgb) * glitter * glitter * 0.7;
  colour = mix(vec4(water * air.a + air.rgb, min(0.8 + mirror + 1.0 - air.a, 1.0)), vec4(0.42, 0.6, 0.74, 0.9), on_map);
  colour.rgb *= colour.a;
})";

// Each round halves the weight and doubles the repeats: 5 and 4 rounds give 5, 10, 20 and 40.
// Passing the repeats as the noise's period makes opposite edges meet, which works only for whole
// numbers. The result lies around 0.5.
float Octaves(Vec2 place, float repeats, int count) {
  float sum = 0;
  for (float weight = 0.5f; count > 0; --count, weight /= 2, repeats *= 2) {
    sum += weight * glm::perlin(place * repeats, Vec2(repeats));
  }
  return 0.5f + sum;
}

const std::vector<Bytes4>& NoiseTexels() {
  // Built on first use and kept, so another SkyPass doesn't pay for it again.
  static const std::vector<Bytes4> texels = [] {
    std::vector<Bytes4> made;
    Generator specks(1);
    for (int i = 0; i < kNoiseSize * kNoiseSize; ++i) {
      const Vec2 place = Vec2(i % kNoiseSize, i / kNoiseSize) / static_cast<float>(kNoiseSize);
      // Red and green shape the clouds, green and blue the ripples, from coarse to fine.
      made.push_back(ToBytes({Octaves(place, 5, 4), Octaves(place, 18, 2), Octaves(place, 55, 2), specks.Unit()}));
    }
    return made;
  }();
  return texels;
}

}  // namespace

SkyPass::SkyPass() : sky_(kSkyVertex, kSkyFragment), water_(kWaterVertex, kWaterFragment) {
  // Clouds and ripples read far outside 0 to 1, so the texture has to repeat.
  gl::SetSampling(noise_, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kNoiseSize, kNoiseSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, NoiseTexels().data());
  glGenerateMipmap(GL_TEXTURE_2D);

  // 21 by 21 points, two to each cell's side: column 5 of 20 lands at -0.5.
  std::vector<Vec2> corners;
  for (int row = 0; row <= kGridCells; ++row) {
    for (int column = 0; column <= kGridCells; ++column)
      corners.push_back(Vec2(column, row) * (2.0f / kGridCells) - 1.0f);
  }
  glBindVertexArray(layout_);
  gl::Fill(GL_ARRAY_BUFFER, grid_, corners);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, grid_indices_, gl::GridIndices(kGridCells));
  gl::SetAttributes(0, sizeof(Vec2), {{2, GL_FLOAT, 0}});
}

void SkyPass::DrawSky(const View& view) const {
  const Sky& sky = Use<Sky>();
  // Without spread each ray is just the forward direction, so a flat view would get a single sky
  // colour.
  const Vec2 spread = view.Flat ? kZero : Vec3(view.HalfSize, 0);
  sky_.Use();
  sky_.Set("right", view.Right * spread.x);
  sky_.Set("up", view.Up * spread.y);
  sky_.Set("forward", view.Forward);
  sky_.Set("drift", sky.CloudDrift * 1e-4f + Now() * 2e-4f);
  sky_.Set("cover", sky.CloudCover);
  // Fog takes the sun, stars and clouds away together; at 1 only the air's colour is left.
  sky_.Set("clearness", Clamp01(1 - sky.Fog));
  glBindVertexArray(layout_);
  gl::DrawIndexed(0, kGridIndices);
}

void SkyPass::DrawWater(const View& view) const {
  for (const WaterView* water : WaterView::Running()) {
    if (!view.Layers.Has(water->Self().GetLayer())) continue;
    const Vec3 centre = water->Position();
    const Vec2 middle(centre.x, centre.z);
    water_.Use();
    // The lowest x and z, then the highest: a middle of (10, 20) and a size of (6, 8) give 7, 16,
    // 13, 24.
    water_.Set("sheet", Vec4(middle - water->Size / 2.0f, middle + water->Size / 2.0f));
    // A scale of 50 is 0.1 repeats per metre, so the ripples repeat every 10 metres.
    water_.Set("ripples", Vec4(water->TextureScale / kRippleSpan, water->TextureOffset));
    water_.Set("level", centre.y);
    // The shader squares the grid's distances, so a corner at 0.5 lands a quarter of this far out.
    // A flat view needs no more than its half diagonal. Cells that fall wholly past an edge of the
    // sheet are clamped flat and draw nothing.
    water_.Set("reach", view.Flat ? glm::length(view.HalfSize) : view.Far);
    water_.Set("tint", Rgb(water->Tint) * view.Light.Brightness(0.5f));
    water_.Set("on_map", view.Flat ? 1.0f : 0.0f);
    glBindVertexArray(layout_);
    gl::DrawIndexed(0, kGridIndices);
  }
}

}  // namespace motti
