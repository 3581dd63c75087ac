// An OpenGL context with no display, and a picture of any size to draw into.
#pragma once

#include <optional>

#include "platform/render/internal/gl.h"

namespace motti {

class OffScreen {
 public:
  // Makes its context current, or throws.
  OffScreen();
  OffScreen(const OffScreen&) = delete;
  OffScreen& operator=(const OffScreen&) = delete;
  ~OffScreen();

  void Bind(int width, int height);

 private:
  struct Canvas {
    int Width;
    int Height;
    gl::Framebuffer Frame;
    gl::Renderbuffer Colours;
    gl::Renderbuffer Depths;
  };

  void* display_;
  void* context_ = nullptr;
  std::optional<Canvas> canvas_;
};

}  // namespace motti
