// Draws the world's cameras, and then the interface, with OpenGL ES 3.0. It may outlive any number of worlds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/colour.h"

namespace motti {

struct DrawCost {
  int Triangles = 0;
  int DrawCalls = 0;
  int GroundChunksBuilt = 0;
  double Milliseconds = 0;  // off screen, until the picture is complete
};

struct Picture {
  Colour At(int x, int y) const;
  // Throws when the file cannot be written.
  void WritePng(const std::string& path) const;

  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // red, green, blue and alpha, top row first
};

class Renderer {
 public:
  enum class Target {
    kWindow,     // whose context is current, and has a 24-bit depth buffer
    kOffScreen,  // needs no display
  };

  // Throws when there is no way to draw.
  explicit Renderer(Target target);
  ~Renderer();

  // Sizes are in pixels. `overlay` is called last, with the target bound, to draw the interface.
  DrawCost Draw(int width, int height, const std::function<void()>& overlay = {});
  // What was last drawn.
  Picture Read() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace motti
