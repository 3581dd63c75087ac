/*
 * Gathers the copies of each mesh into a batch, then draws a batch's solid or see-through copies
 * with one instanced call. Add builds a mesh's vertex buffer when it first meets that mesh, and
 * later only appends to the lists; the draw calls upload those lists afresh. Clear empties the
 * lists for the next round but keeps the vertex buffers, while Forget drops those too. Batches are
 * found by the mesh's address, so a mesh must stay put and unchanged while its batch is kept.
 */
#include "platform/render/internal/mesh_batches.h"

namespace motti {
namespace {

struct Vertex {
  Vec3 Position;
  std::array<std::int8_t, 4> Normal;
  Bytes4 Paint;
  Bytes4 Manner;  // tinted, glowing, lamplit
};

// Locations 0 to 3 come from Vertex and 4 to 8 from Copy, and must agree with the attributes set
// in Batch. A corner is scaled, then turned, then moved. Turned needs a unit quaternion: (0,
// 0.707, 0, 0.707), a quarter turn about y, takes (1, 0, 0) to (0, 0, -1).
constexpr std::string_view kPlacing = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec3 facing;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 finish;
layout(location = 4) in vec3 position;
layout(location = 5) in vec4 rotation;
layout(location = 6) in vec3 scale;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec2 manner;
vec3 Turned(vec3 v) { return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v); }
vec3 Place() { return position - eye + Turned(corner * scale); }
)";

// Lighting is worked out at the corners, once in sun and once in shade, and the fragment shader
// just mixes the two by the shadow map. Dividing the normal by the scale keeps it upright on a
// stretched surface. Colours leave here already multiplied by the tint's alpha.
constexpr std::string_view kLitVertex = R"(
out vec4 in_sun;
#ifdef SHADOW_MAP
out vec3 in_shade, shadow_place;
#endif
void main() {
  vec3 place = Place();
  vec3 normal = normalize(Turned(facing / scale));
  vec3 own = paint.rgb * mix(vec3(1.0), tint.rgb, max(finish.x, manner.x));
  float shines = max(finish.y, manner.y);
  float lamp = finish.z * smoothstep(0.15, 0.75, night);
  vec3 lamplight = vec3(1.0, 0.7, 0.36);
  vec4 air = mix(Air(place), vec4(0.0, 0.0, 0.0, 1.0), manner.y);
  vec3 light = Surroundings(place, normal);
  vec3 sunlight = sun.rgb * max(dot(normal, to_sun), 0.0);
  vec3 sunlit = mix(own * mix(Exposed(light + sunlight), vec3(1.0), shines), lamplight, lamp);
  in_sun = vec4(sunlit * air.a + air.rgb, 1.0) * tint.a;
#ifdef SHADOW_MAP
  in_shade = (mix(own * mix(Exposed(light), vec3(1.0), shines), lamplight, lamp) * air.a + air.rgb) * tint.a;
  shadow_place = ShadowPlace(place + normal * 0.15);
#endif
  gl_Position = projection * vec4(place, 1.0);
})";

constexpr std::string_view kLitFragment = R"(
in vec4 in_sun;
out vec4 colour;
#ifdef SHADOW_MAP
in vec3 in_shade, shadow_place;
void main() { colour = vec4(mix(in_shade, in_sun.rgb, Sunlit(shadow_place)), in_sun.a); }
#else
void main() { colour = in_sun; }
#endif
)";

constexpr std::string_view kDepthVertex = "void main() { gl_Position = projection * vec4(Place(), 1.0); }";

// The last byte stays 0, and no attribute reads it.
Bytes4 Flags(bool first, bool second, bool third = false) { return ToBytes({first, second, third, 0}); }

}  // namespace

MeshBatches::Batch::Batch(const Mesh& mesh) {
  std::vector<Vertex> vertices;
  for (const Triangle& triangle : mesh.Triangles) {
    // Cut to whole steps of 1/127, so 0.707 is stored as 89. The shader normalises again after
    // turning.
    const glm::i8vec3 normal(triangle.Normal() * 127.0f);
    const bool tinted = triangle.Finish == Finish::kTinted;
    HasTintedFacets |= tinted;
    for (Vec3 corner : {triangle.A, triangle.B, triangle.C}) {
      vertices.push_back({corner,
                          {normal.x, normal.y, normal.z},
                          ToBytes(Rgba(triangle.Colour)),
                          Flags(tinted, triangle.Finish == Finish::kGlowing, triangle.Finish == Finish::kLamplit)});
    }
  }
  VertexCount = static_cast<int>(vertices.size());
  // The layout must be bound first, since it records the attributes set below, each with the array
  // buffer bound at that moment. Hence Copies is bound before the second set, though it is still
  // empty.
  glBindVertexArray(Layout);
  gl::Fill(GL_ARRAY_BUFFER, Vertices, vertices);
  gl::SetAttributes(0, sizeof(Vertex),
                    {{3, GL_FLOAT, offsetof(Vertex, Position)},
                     {3, GL_BYTE, offsetof(Vertex, Normal)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Paint)},
                     {3, GL_UNSIGNED_BYTE, offsetof(Vertex, Manner)}});
  glBindBuffer(GL_ARRAY_BUFFER, Copies);
  // The closing 1 makes these attributes advance once per copy rather than once per vertex.
  gl::SetAttributes(4, sizeof(Copy),
                    {{3, GL_FLOAT, offsetof(Copy, Position)},
                     {4, GL_FLOAT, offsetof(Copy, Rotation)},
                     {3, GL_FLOAT, offsetof(Copy, Scale)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Copy, Tint)},
                     {2, GL_UNSIGNED_BYTE, offsetof(Copy, Manner)}},
                    1);
}

MeshBatches::MeshBatches(QualityLevel level)
    : lit_(std::string(kPlacing).append(kLitVertex), kLitFragment, ShadowDefines(level)),
      depths_(std::string(kPlacing).append(kDepthVertex), "void main() {}") {}

// Visits only the batches in use, and their vectors keep their memory for the next round.
void MeshBatches::Clear() {
  for (Batch* batch : used_) {
    batch->Solid.clear();
    batch->SeeThrough.clear();
  }
  used_.clear();
  triangles_ = 0;
}

void MeshBatches::Forget() {
  // Must come first: used_ points into batches_.
  Clear();
  batches_.clear();
}

void MeshBatches::Add(const Mesh& mesh, const Placing& placing) {
  if (mesh.Triangles.empty()) return;
  // Elements of an unordered_map stay where they are when it grows, so used_ can hold pointers to
  // them.
  Batch& batch = batches_.try_emplace(&mesh, mesh).first->second;
  // Tested before the copy is added, so a batch enters used_ just once.
  if (batch.Solid.empty() && batch.SeeThrough.empty()) used_.push_back(&batch);
  const auto& [position, turn, scale] = placing.At;
  (placing.Tint.A < 1 ? batch.SeeThrough : batch.Solid)
      .push_back({position, Vec4(turn.x, turn.y, turn.z, turn.w), scale, ToBytes(Rgba(placing.Tint)),
                  Flags(placing.TintsAll || !batch.HasTintedFacets, placing.Unlit)});
  triangles_ += batch.VertexCount / 3;
}

void MeshBatches::DrawSolid() { Draw(lit_, &Batch::Solid); }

void MeshBatches::DrawSeeThrough() { Draw(lit_, &Batch::SeeThrough); }

// See-through copies are left out, so they leave no depth here.
void MeshBatches::DrawDepths() { Draw(depths_, &Batch::Solid); }

void MeshBatches::Draw(const gl::Program& program, std::vector<Copy> Batch::*copies) {
  program.Use();
  for (const Batch* batch : used_) {
    const std::vector<Copy>& placed = batch->*copies;
    if (placed.empty()) continue;
    glBindVertexArray(batch->Layout);
    // Both lists share this one buffer, so it is filled again before each draw.
    gl::Fill(GL_ARRAY_BUFFER, batch->Copies, placed, GL_STREAM_DRAW);
    gl::DrawTriangles(0, batch->VertexCount, static_cast<int>(placed.size()));
  }
}

}  // namespace motti
