// The sun's shadows on the ground ahead of the eye. At Low they are soft blobs, painted into a plan of that ground; at
// the higher levels a shadow map, which models receive too.
#pragma once

#include "platform/render/internal/gather.h"
#include "platform/render/internal/quads.h"

namespace motti {

class Shadows {
 public:
  explicit Shadows(QualityLevel level);

  const gl::Texture& Sheet() const { return sheet_; }
  // Each sets the view's ToShadow, and changes the framebuffer, the viewport and the uniforms. Blobs need the sprite
  // sheet on unit 0.
  void CastBlobs(View& view, const QuadDrawer& drawer, const gl::Buffer& uniforms);
  void CastMap(View& view, MeshBatches& batches, float fineness, const gl::Buffer& uniforms);

 private:
  View Begin(View& view, Quat rotation, float half_width, const gl::Buffer& uniforms);

  int size_;
  gl::Texture sheet_;
  gl::Framebuffer frame_;
};

}  // namespace motti
