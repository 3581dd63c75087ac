// The interface is objects under a Canvas. A Widget gives an object its rectangle; an object without one is a mere
// group, whose children count as its parent's. Later objects lie on top. An object's local roll (anticlockwise) and
// scale turn and size what it and its children draw about its centre, and its local position shifts it (y up).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/colour.h"
#include "platform/core/object.h"
#include "platform/parts.h"
#include "platform/ui/place.h"

namespace motti {

namespace ui {

class Picture;

using Action = std::function<void()>;

// Any number of actions, run in order. A fault in one does not stop the next.
class Actions {
 public:
  void Add(Action action) { actions_.push_back(std::move(action)); }
  bool IsEmpty() const { return actions_.empty(); }
  void Run(const Object& owner) const;

 private:
  std::vector<Action> actions_;
};

}  // namespace ui

enum class Typeface { kPlain, kBold, kTypewriter };

// The root of an interface, as large as the screen.
class Canvas final : public Component {
 public:
  // kFit takes whichever of the two keeps the whole reference size on the screen.
  enum class Scaling { kFit, kMatchWidth, kMatchHeight };
  static constexpr Vec2 kReferenceSize{1080, 720};

  Canvas();
  float PixelsPerUnit() const;

  Scaling Match = Scaling::kFit;
  int Order = 0;  // higher canvases lie on top
};

class Widget final : public Component {
 public:
  explicit Widget(ui::Place place = {}) : Place(std::move(place)) {}

  ui::Place Place;
  bool BlocksPresses = false;  // nothing beneath it can be pressed
};

// Lays out its object's shown children one after another, each at its own size.
class Stack final : public Component {
 public:
  explicit Stack(ui::Flow flow = {}) : Flow(std::move(flow)) {}

  ui::Flow Flow;
};

// UTF-8 text that wraps within its rectangle, and shrinks if it still does not fit. Disabled, it is not drawn.
class Text final : public Component {
 public:
  const std::string& GetText() const;
  void SetText(std::string text) { wordings_ = {std::move(text)}; }
  // One wording for each language of the Display; the first stands in for any that is missing or empty.
  void SetWordings(std::vector<std::string> wordings);
  const std::string& FirstWording() const { return wordings_.front(); }
  std::span<const std::string> Wordings() const { return wordings_; }
  Colour GetColour() const { return colour_; }
  void SetColour(Colour colour) { colour_ = colour; }

  Typeface Font = Typeface::kPlain;
  float Size = 24;
  float SmallestShare = 0.6f;  // of Size, to which it may shrink
  float Spacing = 0;           // added between letters, as a share of Size
  Vec2 Align = ui::kCentre;
  bool Wraps = true;
  bool HasShadow = false;  // for text that stands straight on the scene

 private:
  std::vector<std::string> wordings_{""};
  Colour colour_;
};

// A coloured shape. Disabled, it is not drawn.
class Image final : public Component {
 public:
  enum class Form {
    kPanel,     // a rectangle, with Rounding and Border
    kPicture,   // Picture, as large as fits
    kVignette,  // clear within Opening, and ever denser towards the corners
    kFrost,     // the same, ragged like ice or splashes
    kScope,     // solid, but for a round hole of Opening
    kFade,      // solid on the side of FadeFrom, and clear on the other
    kModel,     // Figure, seen from FigureAngles
  };

  Colour GetColour() const { return colour_; }
  void SetColour(Colour colour) { colour_ = colour; }
  void SetAlpha(float alpha) { colour_.A = alpha; }
  // Anticlockwise, in degrees.
  void SetTurn(float degrees) { Self().SetLocalAngles({0, 0, degrees}); }

  Form Kind = Form::kPanel;
  float Rounding = 0;  // half the size or more makes a disc
  float Border = 0;
  Colour BorderColour;
  float Shadow = 0;      // how far a panel's soft shadow reaches
  float Opening = 0.6f;  // as a share of the height
  Vec2 FadeFrom = ui::kTop;
  const ui::Picture* Picture = nullptr;
  const Model* Figure = nullptr;
  Vec2 FigureAngles{15, 125};  // how far the eye looks down, and the figure's heading

 private:
  Colour colour_;
};

// A disabled button (SetEnabled) is still shown, but dimmed, and swallows presses.
class Button final : public Component {
 public:
  bool IsHeld() const { return holders_ > 0; }
  // The first holder runs OnPress and the last to let go OnRelease, even if the button is hidden by then.
  void Press();
  void Release(bool clicks);

  ui::Actions OnPress;
  ui::Actions OnRelease;
  ui::Actions OnClick;  // after OnRelease, if the finger is still on it
  // Keys that work it while it can be pressed, named as for Input.
  std::vector<std::string> Shortcuts;
  Colour HeldColour = Colour::Hex(0xe8a33d);  // of the panel on its object

 private:
  int holders_ = 0;
};

// A value between two ends: a bar, or with Draggable a control.
class Slider final : public Component {
 public:
  float Value() const { return value_; }
  // Held between the ends, and runs OnChange if it differs. NaN is ignored.
  void SetValue(float value);
  float Normalised() const { return Max == Min ? 0 : (value_ - Min) / (Max - Min); }
  void SetNormalised(float share) { SetValue(Lerp(Min, Max, share)); }

  float Min = 0;
  float Max = 1;
  bool Draggable = false;
  bool Upright = false;  // grows from the bottom
  Colour FillColour;
  Colour TrackColour{0, 0, 0, 0.5f};
  ui::Actions OnChange;

 private:
  float value_ = 0;
};

enum class Hand { kLeft, kRight };

// An analogue stick, which feeds two of Input's axes. It is at rest wherever the finger came down.
class Stick final : public Component {
 public:
  explicit Stick(Hand hand = Hand::kLeft) : Thumb(hand) {}

  Hand Thumb;
  Colour KnobColour;
  ui::Actions OnClick;  // a short touch that hardly moves
};

}  // namespace motti
