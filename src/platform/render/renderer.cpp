/*
 * Paints a frame into whichever framebuffer is bound, and copies it back as a picture. Draw leaves
 * its size in the shared state and Read fetches pixels by that size, so Read goes after a Draw,
 * with the same framebuffer still bound. The scene painter is made by the first Draw, not by the
 * constructor, and is kept between frames.
 */
#include "platform/render/renderer.h"

#include <stb_image_write.h>

#include <chrono>

#include "platform/render/internal/off_screen.h"
#include "platform/render/internal/scene_painter.h"

namespace motti {

Colour Picture::At(int x, int y) const {
  // At a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* pixel = &Pixels.at((y * Width + x) * 4);
  return Colour::Bytes(pixel[0], pixel[1], pixel[2]);
}

void Picture::WritePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), Width, Height, 4, Pixels.data(), Width * 4)) {
    throw std::runtime_error("cannot write " + path);
  }
}

struct Renderer::State {
  std::unique_ptr<OffScreen> Hidden;  // first, so that its context outlives all that was made in it
  std::optional<ScenePainter> Scene;
  int Width = 0;
  int Height = 0;
};

Renderer::Renderer(Target target)
    : state_(new State{target == Target::kOffScreen ? std::make_unique<OffScreen>() : nullptr}) {}

Renderer::~Renderer() = default;

DrawCost Renderer::Draw(int width, int height, const std::function<void()>& overlay) {
  const auto began = std::chrono::steady_clock::now();
  state_->Width = width;
  state_->Height = height;
  if (state_->Hidden) state_->Hidden->Bind(width, height);
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  std::optional<ScenePainter>& scene = state_->Scene;
  // A painter serves one quality level, so a change of level replaces it whole.
  if (const QualityLevel level = Use<Quality>().Level; !scene || scene->Level() != level) scene.emplace(level);
  scene->Paint(target, Vec2(width, height));
  if (overlay) overlay();
  // Without this wait the time could leave out work that the GPU has still to do.
  if (state_->Hidden) glFinish();
  const gl::Tally tally = gl::TakeTally();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - began;
  return {tally.Triangles, tally.Calls, scene->TakeChunksBuilt(), spent.count()};
}

Picture Renderer::Read() const {
  Picture picture{state_->Width, state_->Height};
  const int row = picture.Width * 4;
  picture.Pixels.resize(row * picture.Height);
  glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  const auto start = picture.Pixels.begin();
  // OpenGL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while 2 stays.
  for (int y = 0; y < picture.Height / 2; ++y) {
    std::swap_ranges(start + y * row, start + (y + 1) * row, start + (picture.Height - 1 - y) * row);
  }
  for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) picture.Pixels[alpha] = 255;
  return picture;
}

}  // namespace motti
