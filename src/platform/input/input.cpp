/*
 * Turns raw reports of fingers, keys and looking into button presses, slider moves, stick leans
 * and key states. Finger and key reports wait in a queue until the frame begins and are then
 * replayed in order, so the rules see input change only there. A touch belongs to the widget under
 * it until it is lifted, or else goes to the scene. A key works a button that has it as a
 * shortcut, or else counts as a plain key. The sticks are worked out last, from the state that the
 * replay leaves.
 */
#include "platform/input/input.h"

#include "platform/input/display.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/layout.h"

namespace motti {
namespace {

constexpr float kKeyRampSeconds = 0.3f;
constexpr float kStickTravel = 0.4f;   // for a full lean, as a share of the stick's size
constexpr float kClickTravel = 0.15f;  // of a full lean
constexpr int kClickFrames = 9;
constexpr float kLookTravel = 0.12f;   // for a full lean, as a share of the screen's height
constexpr float kLookBacklog = 3;      // full leans
constexpr float kLookFollowed = 0.3f;  // of the lean, each frame

struct StickKeys {
  std::string_view Left, Right, Down, Up;
};
// Indexed by Hand.
constexpr std::array<StickKeys, 2> kStickKeys{{{"a", "d", "s", "w"}, {"left", "right", "down", "up"}}};

std::int64_t ThisFrame() { return World::Current().FrameCount(); }

Vec2 Limited(Vec2 vector, float longest) {
  const float length = glm::length(vector);
  return length > longest ? vector * (longest / length) : vector;
}

// Screen y grows downwards and a lean's y upwards. On a stick 200 pixels high, 80 pixels of travel
// make a full lean.
Vec2 LeanOf(Vec2 travel, const ui::Rect& stick) { return Vec2(travel.x, -travel.y) / (stick.Size().y * kStickTravel); }

// A key takes a while to lean a stick, but lets it spring back at once.
float Ramped(float lean, float wanted) {
  // Turning round also starts from the centre: a lean of 0.8 with -1 wanted becomes about -0.11 in
  // this frame.
  if (lean * wanted <= 0) lean = 0;
  return MoveTowards(lean, wanted, kFrameTime / kKeyRampSeconds);
}

// Searches from the end of the layout. Disabled and covered buttons are passed over, so the key
// can fall to another button or stay a plain key.
Ref<Button> ButtonWithShortcut(std::string_view key) {
  const ui::Layout layout = ui::LayOut();
  for (auto widget = layout.rbegin(); widget != layout.rend(); ++widget) {
    const Ref<Button> button = widget->Owner->Get<Button>();
    if (!button || !button->IsEnabled() || std::ranges::count(button->Shortcuts, key) == 0) continue;
    if (!ui::IsCovered(layout, *widget)) return button;
  }
  return nullptr;
}

void PressScene(Vec2 point) {
  const Ref<Camera> camera = Camera::Front();
  if (!camera) return;
  const Display& display = Use<Display>();
  const SightLine line = camera->RayThrough(point / display.Size, display.AspectRatio());
  const std::optional<RayHit> hit = CastRay(line.From, line.Direction, camera->FarClip, camera->Layers);
  if (!hit) return;
  const Object& target = *hit->Other;
  // By index: a component may add another.
  for (std::size_t i = 0; i < target.Components().size(); ++i) {
    Component& component = *target.Components()[i];
    // Guarded one by one, so that a fault in one component does not keep the press from the
    // others.
    if (component.IsRunning()) World::Current().Guard(target.Name(), [&] { component.Pressed(); });
  }
}

}  // namespace

bool Input::IsDown(std::string_view key) const {
  const auto found = keys_.find(key);
  // A key taken by a shortcut reads as up, lest it work both a button and the rules.
  return found != keys_.end() && !found->second.IsShortcut;
}

void Input::FingerDown(std::int64_t finger, Vec2 point) {
  reports_.emplace_back([=, this] {
    Touch(finger, point);
    return true;
  });
}

void Input::FingerMoved(std::int64_t finger, Vec2 point) {
  reports_.emplace_back([=, this] {
    Drag(finger, point);
    return true;
  });
}

void Input::FingerUp(std::int64_t finger, Vec2 point) {
  reports_.emplace_back([=, this] {
    // False keeps this report, and all behind it, for the next frame. A tap that starts and ends
    // between two frames is thus held for one whole frame.
    if (fingers_.contains(finger) && fingers_[finger].Frame == ThisFrame()) return false;
    Drag(finger, point);
    Lift(finger, true);
    return true;
  });
}

void Input::KeyDown(std::string_view key) {
  // The name is copied because the report outlives the caller's view.
  reports_.emplace_back([name = std::string(key), this] {
    Strike(name);
    return true;
  });
}

void Input::KeyUp(std::string_view key) {
  reports_.emplace_back([name = std::string(key), this] {
    if (keys_.contains(name) && keys_[name].Frame == ThisFrame()) return false;
    LetGo(name, true);
    return true;
  });
}

void Input::Look(Vec2 pixels) {
  // Added at once, not queued. On a screen 720 pixels high, about 86 pixels are a full lean, and
  // whatever goes beyond three leans is dropped.
  look_ = Limited(look_ + Vec2(pixels.x, -pixels.y) / (Use<Display>().Size.y * kLookTravel), kLookBacklog);
}

void Input::ReleaseAll() {
  // Queued, so that it also ends touches and keys reported earlier but not yet replayed. None of
  // them counts as a click.
  reports_.emplace_back([this] {
    while (!fingers_.empty()) Lift(fingers_.begin()->first, false);
    while (!keys_.empty()) LetGo(std::string(keys_.begin()->first), false);
    look_ = {0, 0};
    return true;
  });
}

void Input::BeginFrame() {
  pressed_.clear();
  released_.clear();
  while (!reports_.empty() && reports_.front()()) reports_.pop_front();
  UpdateStick(Hand::kLeft);
  UpdateStick(Hand::kRight);
}

void Input::Touch(std::int64_t id, Vec2 point) {
  // An id still held from before is let go without a click.
  Lift(id, false);
  const ui::Layout layout = ui::LayOut();
  const ui::Placed* widget = ui::WidgetAt(layout, point);
  if (!widget) return PressScene(point);

  const Ref<Button> button = widget->Owner->Get<Button>();
  // A disabled button swallows the touch: it does not reach the scene behind.
  if (button && !button->IsEnabled()) return;
  fingers_[id] = {.Control = widget->Owner, .Area = widget->Area, .From = point, .Point = point, .Frame = ThisFrame()};
  if (button) button->Press();
  // Lets a slider jump to the finger at once, without waiting for a move.
  Drag(id, point);
}

void Input::Drag(std::int64_t id, Vec2 point) {
  const auto found = fingers_.find(id);
  if (found == fingers_.end() || !found->second.Control) return;
  Finger& finger = found->second;
  finger.Point = point;
  // Stays set even if the finger comes back, so a drag never ends as a stick's click.
  if (glm::length(LeanOf(point - finger.From, finger.Area)) > kClickTravel) finger.Strayed = true;

  if (const Ref<Slider> slider = finger.Control->Get<Slider>(); slider && slider->Draggable && slider->IsRunning()) {
    // The knob's centre stops half the slider's thickness short of each end.
    const Vec2 size = finger.Area.Size();
    const Vec2 offset = point - finger.Area.Centre();
    // A slider of 300 by 20 has 280 pixels of travel, so 70 right of the centre gives 0.75. The
    // floor of 1 avoids dividing by zero on a square one.
    slider->SetNormalised(0.5f + (slider->Upright ? -offset.y : offset.x) / std::max(1.0f, std::abs(size.x - size.y)));
  }
}

void Input::Lift(std::int64_t id, bool may_click) {
  // Taken out of the map first, so game code run by the release no longer finds this finger held.
  const auto entry = fingers_.extract(id);
  if (!entry || !entry.mapped().Control) return;
  const Finger& finger = entry.mapped();
  if (const Ref<Button> button = finger.Control->Get<Button>()) {
    // Against where it was pressed: its stack may have moved it from under the finger since.
    button->Release(may_click && finger.Area.Contains(finger.Point));
  } else if (const Ref<Stick> stick = finger.Control->Get<Stick>(); stick && stick->IsRunning()) {
    // Touched in frame 100, a stick still clicks if lifted in frame 109, but not in 110.
    if (may_click && !finger.Strayed && ThisFrame() - finger.Frame <= kClickFrames) stick->OnClick.Run(stick->Self());
  }
}

void Input::Strike(const std::string& name) {
  // Repeats from a key held down are ignored.
  if (keys_.contains(name)) return;
  const Ref<Button> button = ButtonWithShortcut(name);
  // IsShortcut is kept apart from Works, which reads empty once the button is destroyed; the key
  // must not turn into a plain one halfway through.
  keys_[name] = {.Works = button, .IsShortcut = static_cast<bool>(button), .Frame = ThisFrame()};
  if (button) {
    button->Press();
  } else {
    pressed_.insert(name);
  }
}

void Input::LetGo(const std::string& name, bool may_click) {
  const auto entry = keys_.extract(name);
  if (!entry) return;
  if (entry.mapped().Works) entry.mapped().Works->Release(may_click);
  if (!entry.mapped().IsShortcut) released_.insert(name);
}

void Input::UpdateStick(Hand hand) {
  Lean& lean = sticks_[static_cast<int>(hand)];
  const StickKeys& keys = kStickKeys[static_cast<int>(hand)];
  // Opposite keys held together cancel out.
  lean.Keys = {Ramped(lean.Keys.x, IsDown(keys.Right) - IsDown(keys.Left)),
               Ramped(lean.Keys.y, IsDown(keys.Up) - IsDown(keys.Down))};

  Vec2 sum = lean.Keys + lean.Held;
  for (const auto& [id, finger] : fingers_) {
    const Ref<Stick> stick = finger.Control ? finger.Control->Get<Stick>() : nullptr;
    if (stick && stick->Thumb == hand) sum += Limited(LeanOf(finger.Point - finger.From, finger.Area), 1);
  }
  if (hand == Hand::kRight) {
    const Vec2 look = Limited(look_, 1);
    sum += look;
    // Looking is paid out over several frames: a backlog of 3 leans the stick fully and leaves
    // 2.7. Below one lean, 0.7 of it remains each time, until the last trace is dropped.
    look_ = glm::length(look_) < 0.01f ? Vec2(0, 0) : look_ - look * kLookFollowed;
  }
  // Each axis is limited by itself, so two keys can reach (1, 1), while a finger alone stays
  // within a length of 1.
  lean.Axes = {Clamp(sum.x, -1, 1), Clamp(sum.y, -1, 1)};
}

}  // namespace motti
