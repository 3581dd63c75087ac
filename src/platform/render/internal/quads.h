// Textured four-sided patches that are worked out afresh each frame: far trees, particles, trails, letters and blobs.
#pragma once

#include "platform/render/internal/view.h"

namespace motti {

struct Quad {
  // Runs from `centre - up` to `centre + up`. `area` is the texture's left, bottom, right and top.
  static Quad Around(Vec3 centre, Vec3 right, Vec3 up, Vec4 area, Vec4 paint);

  struct Corner {
    Vec3 Position;
    Vec2 Spot;
    Bytes4 Paint;  // already multiplied by its alpha
  };
  std::array<Corner, 4> Corners;
};

class QuadDrawer {
 public:
  QuadDrawer();

  // Both read the texture on unit 0. The first leaves blending to the caller; the second cuts out, and adds fog.
  void DrawSoft(std::span<const Quad> quads) const { Draw(soft_, quads); }
  void DrawCutOut(std::span<const Quad> quads) const { Draw(cut_out_, quads); }

 private:
  void Draw(const gl::Program& program, std::span<const Quad> quads) const;

  ViewProgram soft_;
  ViewProgram cut_out_;
  gl::VertexArray layout_;
  gl::Buffer corners_;
  gl::Buffer indices_;
};

}  // namespace motti
