/*
 * Opens an SDL window with an OpenGL ES context and keeps it in step with the shared Display. The
 * constructor runs in a fixed order: hints, SDL_Init, context attributes, window, context, swap
 * interval. A failure on the way throws with SDL's own error text, and the State that already
 * exists cleans up what was made. Afterwards Poll carries full-screen wishes from Display to the
 * window and the real size back, and Present shows the finished frame.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/input/display.h"
#include "platform/window/internal/event_pump.h"

namespace motti {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The message is built before the stack unwinds, so SDL's error text is read before ~State calls
// SDL_Quit.
[[noreturn]] void Refuse(std::string_view what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

void StartVideo() {
#if defined(__linux__) && !defined(__ANDROID__)
  // Left to itself, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  // Neither kind of event is made out of the other, so one touch or one click is not reported
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that gives the window focus also arrives as an ordinary click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Refuse("there is no display to open a window on");
  // On platforms without a screen keyboard SDL starts with text input on, and keys would also
  // arrive as text.
  SDL_StopTextInput();

  // These attributes must be set before the window is created, because SDL picks the window's
  // pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

struct Window::State {
  // The context goes before its window and SDL_Quit comes last. Both handles start null, so this
  // also serves a constructor that threw halfway.
  ~State() {
    if (Context) SDL_GL_DeleteContext(Context);
    if (Frame) SDL_DestroyWindow(Frame);
    SDL_Quit();
  }

  SDL_Window* Frame = nullptr;
  SDL_GLContext Context = nullptr;
  EventPump Events;
  // The mode last asked of SDL; Poll compares Display with it.
  bool FullScreen = false;
};

Window::Window(const char* title) : state_(std::make_unique<State>()) {
  StartVideo();
  state_->Frame = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!state_->Frame) Refuse("the window does not open");
  // 640 by 360.
  SDL_SetWindowMinimumSize(state_->Frame, kWidth / 2, kHeight / 2);
  state_->Context = SDL_GL_CreateContext(state_->Frame);
  if (!state_->Context) Refuse("this display has no OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
}

// Defaulted here because unique_ptr can delete State only where State is complete.
Window::~Window() = default;

void Window::Poll() {
  Display& display = Use<Display>();
  // The exchange stores the new wish and returns the old one, so SDL is called only when the two
  // differ.
  if (std::exchange(state_->FullScreen, display.FullScreen) != display.FullScreen) {
    SDL_SetWindowFullscreen(state_->Frame, display.FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  state_->Events.Drain();

  glm::ivec2 pixels;
  glm::ivec2 points;
  SDL_GL_GetDrawableSize(state_->Frame, &pixels.x, &pixels.y);
  SDL_GetWindowSize(state_->Frame, &points.x, &points.y);
  // Without a usable size the last good one stays in Display, and the division below never meets a
  // zero width.
  if (pixels.x <= 0 || pixels.y <= 0 || points.x <= 0) return;
  display.Size = pixels;
  // 2560 pixels across 1280 points give 2.
  state_->Events.PixelsPerPoint = display.Size.x / points.x;
}

bool Window::IsInBackground() const { return state_->Events.IsInBackground(); }

void Window::Present() { SDL_GL_SwapWindow(state_->Frame); }

std::string PreferenceFolder(const char* program) {
  // SDL allocates the string, so SDL_free must release it. A null path skips the deleter and
  // yields an empty string.
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, program), SDL_free);
  return path ? path.get() : "";
}

}  // namespace motti
