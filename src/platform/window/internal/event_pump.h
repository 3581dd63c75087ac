// Turns SDL's events into reports to the current world's Input. The left mouse button is a finger; while the right
// one is held the mouse looks around, and the left one is the trigger.
#pragma once

#include <SDL_events.h>

namespace motti {

class EventPump {
 public:
  void Drain();
  bool IsInBackground() const { return in_background_; }

  float PixelsPerPoint = 1;  // the mouse is reported in points

 private:
  void OnKey(const SDL_KeyboardEvent& key);
  void OnMouseButton(const SDL_MouseButtonEvent& button);
  void OnMouseMotion(const SDL_MouseMotionEvent& motion);
  void OnWindow(const SDL_WindowEvent& window);
  void SetLooking(bool looking);
  void SetInBackground(bool in_background);
  void LetGo();

  bool looking_ = false;
  bool in_background_ = false;
};

}  // namespace motti
