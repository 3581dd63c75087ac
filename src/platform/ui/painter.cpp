/*
 * Draws the interface in one pass from a batch of triangles that BuildBatch makes anew for each
 * Draw. Building may add to the atlas, so the sheet is uploaded after it and before the runs are
 * drawn. The runs go in order, with a flat or an overlay program, and share one vertex buffer.
 * Colours leave the vertex shader multiplied by their alpha, which the blending in Draw relies on.
 */
#include "platform/ui/painter.h"

#include <cstddef>

#include "platform/input/display.h"
#include "platform/render/internal/gl.h"
#include "platform/ui/internal/batch.h"

namespace motti::ui {
namespace {

// Positions come in pixels with y down, and the factor -2 turns y up for GL. On a screen 800 wide,
// x = 200 gives (0.25 - 0.5) * 2 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 local_and_half;
layout(location = 2) in vec3 shape_in;
layout(location = 3) in vec4 fill_in;
layout(location = 4) in vec4 edge_in;
uniform vec2 screen;
out vec2 local;
flat out vec2 half_size;
flat out vec3 shape;
flat out vec4 fill;
flat out vec4 edge;
void main() {
  gl_Position = vec4((position.xy / screen - 0.5) * vec2(2.0, -2.0), position.z, 1.0);
  local = local_and_half.xy;
  half_size = local_and_half.zw;
  shape = shape_in;
  fill = vec4(fill_in.rgb, 1.0) * fill_in.a;
  edge = vec4(edge_in.rgb, 1.0) * edge_in.a;
})";

// Must stay above the two shaders built from it, as these strings are initialised in the order
// they are defined.
const std::string kFragmentHead = R"(
in vec2 local;
flat in vec2 half_size;
flat in vec3 shape;
flat in vec4 fill;
flat in vec4 edge;
out vec4 colour;
)";

const std::string kFlatShader = kFragmentHead + R"(
uniform sampler2D atlas;
void main() {
  if (half_size.x == 0.0) {
    colour = fill * textureLod(atlas, local / vec2(textureSize(atlas, 0)), 0.0).r;
    return;
  }
  vec2 corner = abs(local) - half_size + shape.x;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.x;
  vec4 rim = edge * (shape.y > 0.0 ? clamp(outside + shape.y + 0.5, 0.0, 1.0) : 0.0);
  colour = (rim + fill * (1.0 - rim.a)) * smoothstep(0.0, 1.0, 0.5 - outside / shape.z);
})";

// The forms are numbered as in Image::Form.
const std::string kOverlayShader = kFragmentHead + R"(
const float kFrost = 3.0, kScope = 4.0, kFade = 5.0;
float Shard(vec2 point) {
  vec2 cell = floor(point);
  cell += step(fract(point.y), fract(point.x)) * 0.5;
  return fract(fract(dot(cell, vec2(0.754, 0.569))) * fract(dot(cell, vec2(0.311, 0.877))) * 43.7);
}
void main() {
  vec2 across = local / half_size;
  float density;
  if (shape.x == kFade) {
    density = smoothstep(-1.0, 1.0, dot(across, shape.yz));
  } else if (shape.x == kScope) {
    float outside = length(local) - shape.y * half_size.y;
    density = max(clamp(outside + 0.5, 0.0, 1.0), 0.6 * smoothstep(-0.12 * half_size.y, 0.0, outside));
  } else {
    float reach = length(across);
    if (shape.x == kFrost) {
      vec2 point = local / half_size.y;
      reach += 0.2 * Shard(mat2(5.0, 2.0, -3.5, 6.0) * point) + 0.16 * Shard(mat2(9.0, -13.0, 15.0, 4.0) * point) - 0.16;
    }
    density = smoothstep(shape.y, 1.4, reach);
  }
  colour = fill * density;
})";

// The shader compares these as plain numbers, so reordering the enum has to stop the build.
static_assert(static_cast<int>(Image::Form::kFrost) == 3 && static_cast<int>(Image::Form::kScope) == 4 &&
              static_cast<int>(Image::Form::kFade) == 5);

}  // namespace

struct Painter::State {
  void UploadSheet() {
    // Bound even when nothing is new, because the drawing that follows reads it.
    gl::Bind(Texture, 0);
    if (std::exchange(UploadedVersion, Sheet.Version()) == Sheet.Version()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Atlas::kSize, Sheet.UsedRows(), GL_RED, GL_UNSIGNED_BYTE,
                    Sheet.Pixels().data());
  }

  Atlas Sheet;
  int UploadedVersion = -1;
  gl::Texture Texture;
  gl::Buffer Vertices;
  gl::VertexArray Layout;
  gl::Program Flat{kVertexShader, kFlatShader};
  gl::Program Overlay{kVertexShader, kOverlayShader};
};

// The vertex array remembers the buffer and the attributes, so Draw only has to refill the buffer.
// The attributes' order must match the locations in the vertex shader.
Painter::Painter() : state_(std::make_unique<State>()) {
  gl::SetSampling(state_->Texture, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Atlas::kSize, Atlas::kSize);
  glBindVertexArray(state_->Layout);
  glBindBuffer(GL_ARRAY_BUFFER, state_->Vertices);
  gl::SetAttributes(0, sizeof(Vertex),
                    {{3, GL_FLOAT, offsetof(Vertex, Position)},
                     {4, GL_FLOAT, offsetof(Vertex, Local)},
                     {3, GL_FLOAT, offsetof(Vertex, Shape)},
                     {4, GL_FLOAT, offsetof(Vertex, Fill)},
                     {4, GL_FLOAT, offsetof(Vertex, Edge)}});
  glBindVertexArray(0);
}

// Defined here, where State is complete, as unique_ptr needs that to delete it.
Painter::~Painter() = default;

void Painter::Draw() {
  Batch batch = BuildBatch(state_->Sheet);
  // Clearing the sheet makes the first batch's places in it void, so the batch is built again from
  // the start.
  if (state_->Sheet.IsFull()) {
    state_->Sheet.Clear();
    batch = BuildBatch(state_->Sheet);
  }
  state_->UploadSheet();
  glBindVertexArray(state_->Layout);
  gl::Fill(GL_ARRAY_BUFFER, state_->Vertices, batch.Vertices, GL_STREAM_DRAW);

  const Vec2 screen = Use<Display>().Size;
  glViewport(0, 0, RoundToInt(screen.x), RoundToInt(screen.y));
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // glClear leaves the depth buffer alone while depth writes are off.
  glDepthMask(GL_TRUE);
  for (const Batch::Run& run : batch.Runs) {
    const gl::Program& program = run.Kind == Batch::Pass::kOverlay ? state_->Overlay : state_->Flat;
    program.Use();
    program.Set("screen", screen);
    // Each solid run starts with a clean depth buffer: its triangles hide one another properly,
    // yet the run covers whatever was drawn before it.
    if (run.Kind == Batch::Pass::kSolid) {
      glEnable(GL_DEPTH_TEST);
      glClear(GL_DEPTH_BUFFER_BIT);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    gl::DrawTriangles(run.First, run.Count);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace motti::ui
