/*
 * Draws the terrains that TerrainsIn finds, as lit land or as a paper map, from chunks that
 * GroundChunks builds and keeps. Draw first forgets terrains that are gone, then lets each of the
 * rest catch up with its edits and choose its chunks, and sets the terrain's uniforms before
 * drawing them. One index buffer, filled in the constructor, serves the chunks of all the
 * terrains, so a chunk brings only its own vertices and layout.
 */
#include "platform/render/internal/ground_pass.h"

#include <fmt/format.h>

#include "platform/render/internal/gather.h"

namespace motti {
namespace {

// Must match the lengths of `pale` and `dark` in kInputs.
constexpr int kCovers = 3;
constexpr float kGrainsInPattern = 9;

// Positions are kept relative to the eye. `spots` holds two sets of texture coordinates: xy runs
// from 0 to 1 across the terrain for its layers, and zw follows the world for the noise, so the
// grain carries on from one terrain to the next where their grain sizes agree.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 normal;
uniform vec3 origin, size;
uniform float grain, grain_reach;
out vec3 place, light;
out vec4 air, spots;
out float facing_sun, graininess, mottle;
void main() {
  place = origin - eye + corner;
  spots = vec4(corner.xz / size.xz, (origin.xz + corner.xz) * grain);
  // Steeper than it is, so that gentle swells show in the snow.
  vec3 relief = normalize(normal * vec3(1.6, 1.0, 1.6));
  light = Surroundings(place, relief);
  facing_sun = dot(relief, to_sun);
  // From afar the grain would be seen to repeat, so broad patches take over.
  graininess = 1.0 - 0.9 * smoothstep(0.1, 1.0, length(place) / grain_reach);
  mottle = textureLod(noise, (origin.xz + corner.xz) / 900.0, 0.0).g - 0.5;
  air = Air(place);
  gl_Position = projection * vec4(place, 1.0);
})";

constexpr std::string_view kInputs = R"(
uniform sampler2D layers;
uniform vec3 pale[3], dark[3];
in vec3 place, light;
in vec4 air, spots;
in float facing_sun, graininess, mottle;
out vec4 colour;
)";

// Without grain, the third layer starts to show at a weight of 0.65 / 3.2, about 0.2, and covers
// fully at about 0.52. The grain shifts these limits, but is scaled down to nothing as the weight
// nears 0, so a layer leaves no flecks where it is absent.
constexpr std::string_view kLandFragment = R"(
void main() {
  vec3 mixture = texture(layers, spots.xy).rgb;
  vec4 pattern = (texture(noise, spots.zw) - 0.5) * graininess;
  float shade = clamp(dot(pattern, vec4(0.6, 0.5, 0.65, 0.4)) + mottle * 0.7 + 0.36, 0.0, 1.0);
  // Where two layers meet, one lies scattered on the other.
  vec2 shares = clamp(mixture.rg * 3.2 - 0.65 + (pattern.g + pattern.b) * min(mixture.rg * 6.0, 1.0), 0.0, 1.0);
  vec3 own = mix(mix(pale[0], dark[0], shade), mix(pale[2], dark[2], shade), shares.y);
  own = mix(own, mix(pale[1], dark[1], shade), max(shares.x, mixture.r * 0.6));

  vec3 facet = normalize(cross(dFdy(place), dFdx(place)));
  float faceted = facet.y > 0.3 ? 0.4 : 0.0;
  float caught = max(mix(facing_sun, dot(facet, to_sun), faceted) + 0.06 - pattern.g * 0.1, 0.0);
  caught *= Sunlit(ShadowPlace(place)) * (1.0 - 0.4 * mixture.b);
  colour = vec4(own * Exposed(light + sun.rgb * caught) * air.a + air.rgb, 1.0);
})";

// The contours are shifted by 0.37 of an interval, so they run at 3.15, 8.15 and so on: level
// ground at height 0 would otherwise lie wholly on a line and be inked all over. Dividing by
// fwidth keeps the lines about equally thin at any zoom.
constexpr std::string_view kMapFragment = R"(
void main() {
  const float kContourInterval = 5.0, kGridInterval = 250.0;
  vec3 mixture = texture(layers, spots.xy).rgb;
  vec3 paper = mix(vec3(0.93, 0.9, 0.8), pale[0], 0.45);
  paper = mix(mix(paper, dark[2], mixture.g * 0.7), vec3(0.66, 0.57, 0.45), mixture.r * 0.6);
  paper = mix(paper, vec3(0.45, 0.62, 0.42), smoothstep(0.05, 0.7, mixture.b) * 0.55);
  paper *= clamp(0.93 + (facing_sun - to_sun.y) * 0.6, 0.6, 1.06);

  vec3 lines = (place + eye) / vec3(kGridInterval, kContourInterval, kGridInterval) + vec3(0.0, 0.37, 0.0);
  vec3 ink = 1.0 - min(abs(fract(lines + 0.5) - 0.5) / max(fwidth(lines), 1e-5), 1.0);
  paper = mix(paper, vec3(0.55, 0.38, 0.22), ink.y * 0.4);
  colour = vec4(mix(paper, vec3(0.2, 0.25, 0.3), max(ink.x, ink.z) * 0.25), 1.0);
})";

void SetTerrain(const gl::Program& program, const Terrain& terrain) {
  const auto covers = terrain.GroundCovers();
  // A terrain may have fewer than three covers, or gaps among them; a default GroundCover stands
  // in.
  const auto cover = [&](int layer) {
    return layer < std::ssize(covers) && covers[layer] ? *covers[layer] : GroundCover();
  };
  program.Set("origin", terrain.Origin());
  program.Set("size", terrain.Size());
  // With a GrainSize of 2, one whole step of the noise coordinates spans 18 units of ground.
  program.Set("grain", 1 / (cover(0).GrainSize * kGrainsInPattern));
  program.Set("grain_reach", terrain.Drawing.BaseMapDistance);
  for (int layer = 0; layer < kCovers; ++layer) {
    program.Set(fmt::format("pale[{}]", layer).c_str(), Rgb(cover(layer).Light));
    program.Set(fmt::format("dark[{}]", layer).c_str(), Rgb(cover(layer).Dark));
  }
}

}  // namespace

GroundPass::GroundPass(QualityLevel level)
    : land_(kVertex, std::string(kInputs).append(kLandFragment), ShadowDefines(level)),
      map_(kVertex, std::string(kInputs).append(kMapFragment)) {
  const std::vector<GLushort> indices = GroundChunks::Indices();
  index_count_ = static_cast<int>(indices.size());
  // The index buffer binding belongs to the bound vertex array, so none may be bound here, or the
  // fill would alter it.
  glBindVertexArray(0);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

// Makes the chunks when a terrain is first met. A list never moves its entries, so the reference
// stays good while others are added.
GroundChunks& GroundPass::ChunksOf(const Terrain& terrain) {
  const auto found = std::ranges::find(held_, Ref<const Terrain>(terrain), &Held::Source);
  return (found == held_.end() ? held_.emplace_back(terrain, indices_) : *found).Chunks;
}

void GroundPass::Draw(const View& view) {
  // Comes before any lookup, as GroundChunks keeps a plain reference to its terrain.
  held_.remove_if([](const Held& held) { return !held.Source; });
  std::vector<const Terrain*> terrains = TerrainsIn(view);
  // Nearest centre first, so that near ground can hide what lies behind it before that is shaded.
  std::ranges::sort(terrains, {}, [&](const Terrain* terrain) {
    return DistanceSquared(terrain->Origin() + terrain->Size() / 2.0f, view.Eye);
  });
  const gl::Program& program = view.Flat ? map_ : land_;
  program.Use();
  for (const Terrain* terrain : terrains) {
    GroundChunks& chunks = ChunksOf(*terrain);
    chunks.FollowEdits();
    const std::vector<GroundChunks::Chosen> chosen = chunks.Choose(view, terrains);
    if (chosen.empty()) continue;
    SetTerrain(program, *terrain);
    gl::Bind(chunks.Layers(), 0);
    for (const GroundChunks::Chosen& chunk : chosen) {
      glBindVertexArray(chunk.Shape->Layout);
      gl::DrawIndexed(0, index_count_);
    }
  }
}

// Asking resets the counts, so a second call with no Draw between gives 0.
int GroundPass::TakeBuiltCount() {
  int built = 0;
  for (Held& held : held_) built += held.Chunks.TakeBuiltCount();
  return built;
}

}  // namespace motti
