// The commands that work the game as a player does: every one goes through Input and the real hit test.
#include <algorithm>

#include "platform/input/display.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "playtest/commands.h"

namespace motti::playtest {
namespace {

constexpr std::int64_t kTappingFinger = 0;

// Setting the lowest bit makes the number odd, so it can never be kTappingFinger, and a tap can go
// on while another finger is held down. Press and Release get the same number from the same name.
std::int64_t FingerFor(const std::string& name) { return std::hash<std::string>()(name) | 1; }

// A widget that is no control is its own caption. For a control it is the first running Text among
// its children, or null if there is none.
Ref<Text> CaptionOf(const Object& object) {
  if (!ui::IsControl(object)) return object.Get<Text>();
  for (const Ref<Text>& text : object.GetAllInChildren<Text>()) {
    if (text->IsRunning()) return text;
  }
  return nullptr;
}

// Only a Button can be disabled; sliders and sticks without one always count as enabled.
bool IsDisabled(const Object& object) { return object.Get<Button>() && !object.Get<Button>()->IsEnabled(); }

// The control must be an element of this very layout and not a copy, as it is compared by address
// with what WidgetAt finds.
bool CanBePressed(const ui::Layout& layout, const ui::Placed& control) {
  const Vec2 centre = control.Area.Centre();
  return !IsDisabled(*control.Owner) && ui::WidgetAt(layout, centre) == &control &&
         ui::Rect{{0, 0}, Use<Display>().Size}.Contains(centre);
}

// Takes the first control of that name or caption that can be pressed, so a covered one does not
// stand in the way of another. Returns a copy, because the layout ends with the call.
ui::Placed Reach(Session& session, const std::string& name) {
  session.FinishLoading();
  const ui::Layout layout = ui::LayOut();
  const std::vector<const ui::Placed*> controls = ControlsCalled(layout, name);
  for (const ui::Placed* control : controls) {
    if (CanBePressed(layout, *control)) return *control;
  }
  if (controls.empty()) Fail("expected a shown widget \"{}\", found none", name);
  // None can be pressed, so the first one has to explain why. The order matters: once it is known
  // to be enabled, being the widget at its own centre leaves only a centre off the screen.
  const ui::Placed& control = *controls.front();
  if (IsDisabled(*control.Owner)) Fail("expected \"{}\" to be enabled, found it disabled", name);
  const ui::Placed* cover = ui::WidgetAt(layout, control.Area.Centre());
  if (cover == &control) Fail("expected \"{}\" on the screen, found it outside", name);
  Fail("expected \"{}\" on top, found it covered by \"{}\"", name, cover ? cover->Owner->Name() : "nothing");
}

void HoldAt(Session& session, Vec2 point, int frames = 1) {
  Use<Input>().FingerDown(kTappingFinger, point);
  // At least one frame passes with the finger down, so that the press is seen before the release;
  // a hold of 0 seconds is a tap. One more frame then lets the game act on the release.
  session.Advance(std::max(frames, 1));
  Use<Input>().FingerUp(kTappingFinger, point);
  session.Advance();
}

// In shares of the screen.
Vec2 Project(const Camera& camera, Vec3 point) {
  const Vec3 local = Rotate(Inverse(camera.Self().Rotation()), point - camera.Position());
  // A point behind the camera gets a place off the screen, which Touch refuses; this also keeps a
  // depth of 0 out of the division.
  if (local.z <= 0) return {-1, -1};
  const float half_height =
      camera.Orthographic ? camera.OrthographicSize : local.z * std::tan(Radians(camera.FieldOfView / 2));
  // The y is turned over because shares count from the top. With a field of view of 90 degrees, a
  // point 10 ahead and 5 up has a half height of 10, so its y is -5 / 20 + 0.5 = 0.25.
  return Vec2(local.x / Use<Display>().AspectRatio(), -local.y) / (2 * half_height) + 0.5f;
}

}  // namespace

std::vector<const ui::Placed*> ControlsCalled(const ui::Layout& layout, std::string_view name) {
  std::vector<const ui::Placed*> named;
  std::vector<const ui::Placed*> captioned;
  // Walked backwards to have the topmost first. The pointers lead into the layout, which must
  // outlive them.
  for (auto widget = layout.rbegin(); widget != layout.rend(); ++widget) {
    if (!ui::IsControl(*widget->Owner)) continue;
    const Ref<Text> caption = CaptionOf(*widget->Owner);
    if (widget->Owner->Name() == name) {
      // A control whose name matches is not looked at for its caption, so none is listed twice.
      // Captions must match as a whole, unlike in "expect text".
      named.push_back(&*widget);
    } else if (caption && (caption->GetText() == name || caption->FirstWording() == name)) {
      captioned.push_back(&*widget);
    }
  }
  named.insert(named.end(), captioned.begin(), captioned.end());
  return named;
}

void Tap(Session& session, Line& line) { HoldAt(session, Reach(session, line.Word("a widget")).Area.Centre()); }

void Hold(Session& session, Line& line) {
  const Vec2 point = Reach(session, line.Word("a widget")).Area.Centre();
  HoldAt(session, point, line.Frames());
}

void Press(Session& session, Line& line) {
  const std::string name = line.Word("a widget");
  const Vec2 point = Reach(session, name).Area.Centre();
  // Remembered so that Release can lift the finger where it went down, even if the widget has
  // since moved, been covered or gone.
  session.Pressing[name] = point;
  Use<Input>().FingerDown(FingerFor(name), point);
  session.Advance();
}

void Release(Session& session, Line& line) {
  const std::string name = line.Word("a widget");
  // Takes the entry out, so a second release of the same widget fails.
  const auto finger = session.Pressing.extract(name);
  if (!finger) Fail("expected a finger on \"{}\", found none", name);
  Use<Input>().FingerUp(FingerFor(name), finger.mapped());
  session.Advance();
}

void Slide(Session& session, Line& line) {
  const ui::Placed control = Reach(session, line.Word("a slider"));
  const Ref<Slider> slider = control.Owner->Get<Slider>();
  if (!slider) Fail("expected a slider, found another widget");
  const Vec2 size = control.Area.Size();
  // The travel is the long side less the short one. On a slider of 200 by 20, a share of 0.75 lies
  // 0.25 * 180 = 45 pixels right of the centre, or above it if upright.
  const float offset = (Clamp01(line.Number("a share of 0 to 1")) - 0.5f) * std::abs(size.x - size.y);
  HoldAt(session, control.Area.Centre() + (slider->Upright ? Vec2(0, -offset) : Vec2(offset, 0)));
}

void Touch(Session& session, Line& line) {
  Vec2 share;
  if (line.Takes("at")) {
    // Braces make the two reads happen from left to right; as arguments in parentheses, x and y
    // could be read in either order.
    share = Vec2{line.Number("x"), line.Number("y")};
  } else {
    if (!Camera::Front()) Fail("expected a camera, found none");
    share = Project(*Camera::Front(), Nearest(line.Word("an object")).Position());
  }
  if (!ui::Rect{{0, 0}, {1, 1}}.Contains(share)) Fail("expected a point on the screen, found it outside");
  HoldAt(session, share * Use<Display>().Size);
}

void LeanStick(Session&, Line& line) {
  const std::string side = line.Word("left or right");
  if (side != "left" && side != "right") Fail("expected left or right, found \"{}\"", side);
  // Runs no frame, so both sticks can be leaned before the game moves on.
  Use<Input>().HoldStick(side == "left" ? Hand::kLeft : Hand::kRight, Vec2{line.Number("x"), line.Number("y")});
}

void StrikeKey(Session& session, Line& line) {
  std::string key = line.Word("a key");
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
  Use<Input>().KeyDown(key);
  // The length is optional, and one frame is the least.
  session.Advance(line.HasMore() ? std::max(line.Frames(), 1) : 1);
  Use<Input>().KeyUp(key);
  session.Advance();
}

void Monkey(Session& session, Line& line) {
  Generator& chance = session.MonkeyChance;
  const World& world = World::Current();
  const std::int64_t end = world.FrameCount() + line.Frames();
  const std::optional<std::string> spared = line.Takes("sparing") ? std::optional(line.Word("a widget")) : std::nullopt;
  // Looked at only between rounds, so the last round may run past the end by the length of its
  // press and pause.
  while (world.FrameCount() < end) {
    session.FinishLoading();
    for (const Hand hand : {Hand::kLeft, Hand::kRight}) {
      if (chance.Unit() < 0.3f) Use<Input>().HoldStick(hand, Vec2{chance.Float(-1, 1), chance.Float(-1, 1)});
    }
    const ui::Layout layout = ui::LayOut();
    std::vector<ui::Rect> targets;
    for (const ui::Placed& widget : layout) {
      // Without "sparing" the optional is empty and equals no name, so nothing is left out. Only
      // the object's name counts here, not its caption.
      if (widget.Owner->Name() == spared) continue;
      if (ui::IsControl(*widget.Owner) && CanBePressed(layout, widget)) targets.push_back(widget.Area);
    }
    if (!targets.empty()) {
      // The index stays inside the list only as long as Int leaves out its upper bound.
      const ui::Rect& target = targets[chance.Int(0, static_cast<int>(targets.size()))];
      const Vec2 point = target.Min + target.Size() * Vec2{chance.Unit(), chance.Unit()};
      HoldAt(session, point, chance.Unit() < 0.2f ? chance.Int(2, kFramesPerSecond) : 1);
    }
    // At least one frame passes in each round, so the loop ends even when there is nothing to
    // press.
    session.Advance(chance.Int(1, kFramesPerSecond / 2));
  }
  // Lets go of the sticks, or the last lean would carry over into the next command.
  for (const Hand hand : {Hand::kLeft, Hand::kRight}) Use<Input>().HoldStick(hand, {0, 0});
}

void ListWidgets(Session&, Line&) {
  const ui::Layout layout = ui::LayOut();
  for (const ui::Placed& widget : layout) {
    const Object& object = *widget.Owner;
    // Text right under a control is printed as that control's caption, so it gets no line of its
    // own.
    const bool is_caption = widget.Parent >= 0 && ui::IsControl(*layout[widget.Parent].Owner);
    const Ref<Text> text = CaptionOf(object);
    const char* kind = object.Get<Button>()   ? "button"
                       : object.Get<Stick>()  ? "stick"
                       : object.Get<Slider>() ? "slider"
                       : text && !is_caption  ? "text"
                                              : nullptr;
    if (!kind) continue;
    std::string caption = text ? text->GetText() : "";
    std::ranges::replace(caption, '\n', ' ');
    const Vec2 size = widget.Area.Size();
    fmt::print("{} \"{}\" \"{}\" {:.0f} {:.0f} {:.0f} {:.0f}{}{}\n", kind, object.Name(), caption, widget.Area.Min.x,
               widget.Area.Min.y, size.x, size.y, IsDisabled(object) ? " disabled" : "",
               ui::IsCovered(layout, widget) ? " covered" : "");
  }
}

}  // namespace motti::playtest
