/*
 * Turns lists of loose quads into indexed triangle draws. Each quad has four corners in the same
 * order, so one index buffer, filled in the constructor, serves all draws, while the corner buffer
 * is filled again for each call. One pair of shader sources is built twice, the second time with
 * CUT_OUT defined, and both programs go through the same Draw.
 */
#include "platform/render/internal/quads.h"

namespace motti {
namespace {

// At four corners each, 16000 quads end at index 63999, which still fits a GLushort.
constexpr std::size_t kQuadsInCall = 16000;  // what 16-bit indices reach

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner_spot;
layout(location = 2) in vec4 corner_paint;
out vec2 spot;
out vec4 paint;
#ifdef CUT_OUT
flat out vec4 air;
#endif
void main() {
  spot = corner_spot;
  paint = corner_paint;
#ifdef CUT_OUT
  air = Air(position - eye);
#endif
  gl_Position = projection * vec4(position - eye, 1.0);
})";

// The 0.35 test comes before the division by alpha, so the division never meets zero. Dividing
// gives back the texel's full colour, since a cut-out is written opaque and then fogged.
constexpr std::string_view kFragment = R"(
uniform sampler2D sheet;
in vec2 spot;
in vec4 paint;
out vec4 colour;
#ifdef CUT_OUT
flat in vec4 air;
void main() {
  vec4 texel = texture(sheet, spot);
  if (texel.a < 0.35) discard;
  colour = vec4(texel.rgb / texel.a * paint.rgb * air.a + air.rgb, 1.0);
}
#else
void main() { colour = texture(sheet, spot) * paint; }
#endif
)";

}  // namespace

// `right` and `up` are half extents. The corners go left bottom, left top, right top, right
// bottom, and the index pattern in the constructor relies on that order.
Quad Quad::Around(Vec3 centre, Vec3 right, Vec3 up, Vec4 area, Vec4 paint) {
  const Bytes4 bytes = ToBytes(paint);
  return {{{{centre - right - up, {area.x, area.y}, bytes},
            {centre - right + up, {area.x, area.w}, bytes},
            {centre + right + up, {area.z, area.w}, bytes},
            {centre + right - up, {area.z, area.y}, bytes}}}};
}

QuadDrawer::QuadDrawer() : soft_(kVertex, kFragment), cut_out_(kVertex, kFragment, "#define CUT_OUT") {
  std::vector<GLushort> indices;
  for (std::size_t quad = 0; quad < kQuadsInCall; ++quad) {
    // Quad 1 gives 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBindVertexArray(layout_);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  gl::SetAttributes(0, sizeof(Quad::Corner),
                    {{3, GL_FLOAT, offsetof(Quad::Corner, Position)},
                     {2, GL_FLOAT, offsetof(Quad::Corner, Spot)},
                     {4, GL_UNSIGNED_BYTE, offsetof(Quad::Corner, Paint)}});
}

void QuadDrawer::Draw(const gl::Program& program, std::span<const Quad> quads) const {
  program.Use();
  glBindVertexArray(layout_);
  // Signs pass their downward axis as `up`, which turns the winding round, so culling would drop
  // them. It is on again at the end, whatever it was before.
  glDisable(GL_CULL_FACE);
  for (std::size_t first = 0; first < quads.size(); first += kQuadsInCall) {
    const std::span<const Quad> some = quads.subspan(first, std::min(kQuadsInCall, quads.size() - first));
    gl::Fill(GL_ARRAY_BUFFER, corners_, some, GL_STREAM_DRAW);
    gl::DrawIndexed(0, static_cast<int>(some.size()) * 6);
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace motti
