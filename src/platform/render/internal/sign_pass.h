// Draws the signs, in the interface's bold type with a dark edge.
#pragma once

#include "platform/render/internal/quads.h"
#include "platform/ui/internal/atlas.h"

namespace motti {

class SignPass {
 public:
  SignPass();

  // With blending on.
  void Draw(const View& view, const QuadDrawer& drawer);

 private:
  void Lay(const Sign& sign, const View& view, std::vector<Quad>& quads);

  ui::Atlas atlas_;
  gl::Texture sheet_;
  int version_ = -1;
};

}  // namespace motti
