// The game: a window, a world, and 30 frames a second.
#include <chrono>
#include <random>
#include <thread>

#include "content/scenes/scenes.h"
#include "platform/audio/output.h"
#include "platform/core/large_pages.h"
#include "platform/core/log.h"
#include "platform/input/display.h"
#include "platform/render/renderer.h"
#include "platform/ui/painter.h"
#include "platform/window/window.h"

namespace motti {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
constexpr int kMostFramesPerDrawing = 4;

// Runs the frames that are due, and tells when the next one is. A slow machine skips drawings, then slows down.
Clock::time_point CatchUp(World& world, Clock::time_point due) {
  for (int frames = 0; frames < kMostFramesPerDrawing; ++frames) {
    const bool loads = world.IsLoadPending();
    world.Advance();
    due += kFrame;
    // A loading screen is drawn before its work starts, and the work takes no game time.
    if (loads || world.IsLoadPending()) break;
    if (due > Clock::now()) return due;
  }
  return Clock::now();
}

void Play() {
  Window window("Motti");
  Renderer renderer(Renderer::Target::kWindow);
  ui::Painter painter;
  const std::string folder = PreferenceFolder("motti");
  if (folder.empty()) Log("there is no folder for saved games, so nothing will be kept");
  World world({.Seed = std::random_device()(),
               .Scenes = GameScenes(),
               .StoreFile = folder.empty() ? "" : folder + "store.sqlite"});
  OpenSoundDevice();
  world.LoadScene(0);

  for (Clock::time_point due = Clock::now(); !world.IsQuitting(); std::this_thread::sleep_until(due)) {
    window.Poll();
    if (window.IsInBackground()) {
      due = Clock::now() + kFrame;
      continue;
    }
    due = CatchUp(world, due);
    const Vec2 size = Use<Display>().Size;
    renderer.Draw(RoundToInt(size.x), RoundToInt(size.y), [&] { painter.Draw(); });
    window.Present();
  }
}

}  // namespace
}  // namespace motti

int main(int, char** arguments) {
  motti::StartWithLargePages(arguments);
  try {
    motti::Play();
    return 0;
  } catch (const std::exception& error) {
    motti::Log(std::string("Motti: ") + error.what());
    return 1;
  }
}
