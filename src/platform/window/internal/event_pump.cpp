/*
 * Drains SDL's queue and passes touches, keys and the mouse on to Input, with positions in pixels.
 * Two flags steer it: looking_ decides whether the mouse acts as a finger or turns the view, and
 * in_background_ makes each move to or from the background count once. Losing the focus or going
 * to the background lets go of everything held.
 */
#include "platform/window/internal/event_pump.h"

#include <algorithm>
#include <cctype>

#include "platform/audio/output.h"
#include "platform/core/log.h"
#include "platform/input/display.h"
#include "platform/input/input.h"
#include "platform/store/store.h"

namespace motti {
namespace {

// The id under which the left mouse button is reported among the fingers.
constexpr std::int64_t kMouseFinger = -1;

void OnFinger(const SDL_TouchFingerEvent& finger) {
  // SDL gives touches as shares of the window, so 0.5 on a screen 1920 wide becomes 960.
  const Vec2 point = Vec2(finger.x, finger.y) * Use<Display>().Size;
  if (finger.type == SDL_FINGERDOWN) Use<Input>().FingerDown(finger.fingerId, point);
  if (finger.type == SDL_FINGERMOTION) Use<Input>().FingerMoved(finger.fingerId, point);
  if (finger.type == SDL_FINGERUP) Use<Input>().FingerUp(finger.fingerId, point);
}

}  // namespace

void EventPump::Drain() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event.tfinger);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(event.key);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnMouseButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        OnMouseMotion(event.motion);
        break;
      case SDL_WINDOWEVENT:
        OnWindow(event.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
      case SDL_QUIT:
        World::Current().Quit();
        break;
    }
  }
}

// Keys go by their place, so that W A S D lie together on every layout.
void EventPump::OnKey(const SDL_KeyboardEvent& key) {
  // A held key makes SDL send further key-downs, which would flip full screen again and again.
  if (key.repeat) return;
  // The back button of a phone thus works as Escape.
  const SDL_Scancode code = key.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key.keysym.scancode;
  std::string name = SDL_GetScancodeName(code);
  // Taken as unsigned, since tolower is undefined for negative values.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  if (key.type == SDL_KEYUP) {
    Use<Input>().KeyUp(name);
  } else if (code == SDL_SCANCODE_F11) {
    Use<Display>().FullScreen = !Use<Display>().FullScreen;
  } else {
    Use<Input>().KeyDown(name);
  }
}

void EventPump::OnMouseButton(const SDL_MouseButtonEvent& button) {
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_RIGHT) SetLooking(down);
  if (button.button != SDL_BUTTON_LEFT) return;

  Input& input = Use<Input>();
  const Vec2 point = Vec2(button.x, button.y) * PixelsPerPoint;
  // Both are let go, whichever was pressed: the right button may have changed since the left went
  // down, and looking_ no longer tells how the press was reported.
  if (!down) {
    input.KeyUp(kMouseTrigger);
    input.FingerUp(kMouseFinger, point);
  } else if (looking_) {
    input.KeyDown(kMouseTrigger);
  } else {
    input.FingerDown(kMouseFinger, point);
  }
}

void EventPump::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
  // While looking, only the relative motion counts, as the pointer itself is held by SDL's
  // relative mode.
  if (looking_) {
    Use<Input>().Look(Vec2(motion.xrel, motion.yrel) * PixelsPerPoint);
  } else if (motion.state & SDL_BUTTON_LMASK) {
    Use<Input>().FingerMoved(kMouseFinger, Vec2(motion.x, motion.y) * PixelsPerPoint);
  }
}

void EventPump::OnWindow(const SDL_WindowEvent& window) {
  // The release of a key or button may go to another window from now on, and it would stay held
  // here.
  if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGo();
  if (window.event == SDL_WINDOWEVENT_MINIMIZED) SetInBackground(true);
  if (window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_MAXIMIZED ||
      window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    SetInBackground(false);
  }
}

void EventPump::SetLooking(bool looking) {
  // SDL is called only when the mode really changes.
  if (std::exchange(looking_, looking) != looking) SDL_SetRelativeMouseMode(looking ? SDL_TRUE : SDL_FALSE);
}

void EventPump::SetInBackground(bool in_background) {
  // Several events can report the same change, such as restoring and gaining the focus, and only
  // the first may act.
  if (std::exchange(in_background_, in_background) == in_background) return;
  SuspendSoundDevice(in_background);
  if (!in_background) return;
  LetGo();
  // A phone may end the program from here without another word.
  if (!Use<Store>().Save()) Log("the store was not saved on going to the background");
}

void EventPump::LetGo() {
  SetLooking(false);
  Use<Input>().ReleaseAll();
}

}  // namespace motti
