// Draws the sky, with its sun, moon, stars and clouds, and the water that mirrors it.
#pragma once

#include "platform/render/internal/view.h"

namespace motti {

class SkyPass {
 public:
  SkyPass();

  // Four unrelated patterns that repeat: broad, middling, fine, and single specks.
  const gl::Texture& Noise() const { return noise_; }

  // After everything solid, so that only what shows is worked out.
  void DrawSky(const View& view) const;
  void DrawWater(const View& view) const;

 private:
  ViewProgram sky_;
  ViewProgram water_;
  gl::Texture noise_;
  gl::VertexArray layout_;
  gl::Buffer grid_;
  gl::Buffer grid_indices_;
};

}  // namespace motti
