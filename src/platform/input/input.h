// Fingers, keys and the two sticks. Whatever the window or a script reports waits for the start of the next frame, so
// the same reports always play out the same way.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/world.h"
#include "platform/ui/widgets.h"

namespace motti {

// Keys are named in lower case: "r", "1", "space", "escape", "return", "tab", "left shift", "up". This one is the left
// mouse button while the right one is held to look around.
inline constexpr std::string_view kMouseTrigger = "mouse";

// Reached with Use<Input>().
class Input final : public Service {
 public:
  // Each -1..1, positive to the right and up.
  float Horizontal() const { return Axes(Hand::kLeft).x; }
  float Vertical() const { return Axes(Hand::kLeft).y; }
  float HorizontalR() const { return Axes(Hand::kRight).x; }
  float VerticalR() const { return Axes(Hand::kRight).y; }
  Vec2 Axes(Hand hand) const { return sticks_[static_cast<int>(hand)].Axes; }

  // The first two hold for one frame. A key that works a button as its shortcut is not seen here.
  bool WasPressed(std::string_view key) const { return pressed_.contains(key); }
  bool WasReleased(std::string_view key) const { return released_.contains(key); }
  bool IsDown(std::string_view key) const;

  // Reports from outside. Points are in pixels from the top left.
  void FingerDown(std::int64_t finger, Vec2 point);
  void FingerMoved(std::int64_t finger, Vec2 point);
  void FingerUp(std::int64_t finger, Vec2 point);
  void KeyDown(std::string_view key);
  void KeyUp(std::string_view key);
  // The mouse has moved by so many pixels with its right button held.
  void Look(Vec2 pixels);
  // Leans a stick until further notice.
  void HoldStick(Hand hand, Vec2 axes) { sticks_[static_cast<int>(hand)].Held = axes; }
  // Lets go of every finger and key, and clicks nothing.
  void ReleaseAll();

 private:
  struct Finger {
    Ref<Object> Control;  // what it came down on, which it keeps until lifted
    ui::Rect Area;
    Vec2 From{0, 0};
    Vec2 Point{0, 0};
    std::int64_t Frame = 0;
    bool Strayed = false;
  };
  struct Key {
    Ref<Button> Works;
    bool IsShortcut = false;
    std::int64_t Frame = 0;
  };
  struct Lean {
    Vec2 Keys{0, 0};
    Vec2 Held{0, 0};
    Vec2 Axes{0, 0};
  };

  void BeginFrame() override;

  void Touch(std::int64_t id, Vec2 point);
  void Drag(std::int64_t id, Vec2 point);
  void Lift(std::int64_t id, bool may_click);
  void Strike(const std::string& name);
  void LetGo(const std::string& name, bool may_click);
  void UpdateStick(Hand hand);

  // Each tells whether it is done. A release waits a frame after its press, so that the rules see every press.
  std::deque<std::function<bool()>> reports_;
  std::map<std::int64_t, Finger> fingers_;
  std::map<std::string, Key, std::less<>> keys_;
  std::set<std::string, std::less<>> pressed_;
  std::set<std::string, std::less<>> released_;
  std::array<Lean, 2> sticks_;
  Vec2 look_{0, 0};  // the mouse's travel that the right stick has yet to follow, in full leans
};

}  // namespace motti
