// Draws distant trees as pictures that face the eye. Each kind is photographed once, from its own model.
#pragma once

#include <map>

#include "platform/render/internal/gather.h"
#include "platform/render/internal/quads.h"

namespace motti {

class FarTrees {
 public:
  // Photographs the kinds that are new. It changes the framebuffer, the viewport and the uniforms.
  void Prepare(MeshBatches& batches, const gl::Buffer& uniforms);
  void Draw(const View& view, std::span<const FarTree> trees, const QuadDrawer& drawer);
  void Forget() { portraits_.clear(); }

 private:
  struct Portrait {
    gl::Texture Sheet;
    Vec2 HalfSize;
    std::vector<Quad> Quads;
  };

  std::map<const Model*, Portrait> portraits_;
};

}  // namespace motti
