/*
 * Lists flaws of the interface by measuring the same layout that gets drawn. FindLayoutFlaws()
 * walks the placed widgets once, skips the covered ones, checks the controls and typesets each
 * enabled text. The ink of every text that isn't blank is collected on the way, since crossings
 * are searched for only after the walk, when all inks are known. Plates are compared last,
 * straight from the layout. The helpers share no state but the list of flaws, and they tell
 * widgets apart by their address in the layout, so they must be given its elements and not copies.
 */
#include "platform/ui/inspect.h"

#include <fmt/core.h>

#include <limits>
#include <optional>

#include "platform/input/display.h"
#include "platform/ui/internal/typeset.h"

namespace motti::ui {
namespace {

constexpr float kSmallestTarget = 0.09f;  // of the screen's height
constexpr float kSlack = 0.5f;            // pixels
constexpr float kCapHeight = 0.72f;       // of the type's size, above the baseline
constexpr float kDescent = 0.22f;         // below it
constexpr float kInkSlack = 2;            // pixels, for the reach of a letter's outline beyond its advance

// The half pixel of slack lets a widget that is flush with the edge pass in spite of rounding.
bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Grown(kSlack).Contains(inner.Min) && outer.Grown(kSlack).Contains(inner.Max);
}

void InspectControl(const Layout& layout, const Placed& control, const Rect& screen, std::vector<std::string>& flaws) {
  const std::string& name = control.Owner->Name();
  const Vec2 size = control.Area.Size();
  // The shorter side decides. On a screen 1000 pixels high the limit is 90, so 89.5 pixels still
  // pass and 89 do not.
  if (std::min(size.x, size.y) + kSlack < screen.Size().y * kSmallestTarget) {
    flaws.push_back(fmt::format("\"{}\" is too small to touch", name));
  }
  // A control off the screen gets this line alone, even if it leaves its stack too. Docked
  // children are exempt from the stack's test.
  if (!Encloses(screen, control.Area)) {
    flaws.push_back(fmt::format("\"{}\" is off the screen", name));
  } else if (control.Parent >= 0 && layout[control.Parent].Owner->Get<Stack>() &&
             !control.Owner->Get<Widget>()->Place.Docked && !Encloses(layout[control.Parent].Area, control.Area)) {
    flaws.push_back(fmt::format("\"{}\" spills out of its stack", name));
  }
  // Stops at the control itself, so each pair is reported once, under the name of the later one.
  // This compares addresses, hence the control must be an element of this layout.
  for (const Placed* other = layout.data(); other != &control; ++other) {
    // Shrinking one of the two by the slack lets neighbours that merely touch pass.
    if (IsControl(*other->Owner) && other->Area.Overlaps(control.Area.Grown(-kSlack)) && !IsCovered(layout, *other)) {
      flaws.push_back(fmt::format("\"{}\" overlaps \"{}\"", name, other->Owner->Name()));
    }
  }
}

// Where its letters are drawn: from the height of a capital on the first line to the foot of a descender on the last.
std::optional<Rect> InkOf(const Fonts& fonts, const Text& text, const SetType& type) {
  // Typeset() keeps no spaces, tabs or line breaks, so a text made of nothing else has no ink
  // either.
  if (type.Letters.empty()) return std::nullopt;
  // Starts inside out, so that the first letter sets both corners.
  Rect ink{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (const SetType::Letter& letter : type.Letters) {
    // At size 100 with the baseline at y 200, the ink reaches from 128 down to 222, whatever the
    // letter.
    ink.Min = glm::min(ink.Min, Vec2(letter.Pen.x, letter.Pen.y - kCapHeight * type.Size));
    ink.Max = glm::max(ink.Max, Vec2(letter.Pen.x + fonts.Advance(text.Font, letter.Code) * type.Size,
                                     letter.Pen.y + kDescent * type.Size));
  }
  return ink;
}

bool LiesWithin(const Layout& layout, const Placed& widget, const Placed& outer) {
  // Climbs by index until a negative parent marks a root. It starts at the parent, so a widget
  // does not lie within itself.
  for (int parent = widget.Parent; parent >= 0; parent = layout[parent].Parent) {
    if (&layout[parent] == &outer) return true;
  }
  return false;
}

// The panel or control that a text is written on, if any: its box.
const Placed* BoxOf(const Layout& layout, const Placed& widget) {
  // The nearest ancestor wins, so a caption on a button in a panel is held to the button's box.
  for (int parent = widget.Parent; parent >= 0; parent = layout[parent].Parent) {
    const Object& owner = *layout[parent].Owner;
    const Ref<Image> plate = owner.Get<Image>();
    if (IsControl(owner) || (plate && plate->IsEnabled() && plate->Kind == Image::Form::kPanel)) return &layout[parent];
  }
  return nullptr;
}

// Widget points into the layout, which must outlive this.
struct Inked {
  const Placed* Widget;
  std::string Opening;  // its first line
  Rect Ink;
};

std::optional<Inked> InspectText(const Fonts& fonts, const Layout& layout, const Text& text, const Placed& widget,
                                 const Rect& screen, std::vector<std::string>& flaws) {
  const SetType type = Typeset(fonts, text, widget);
  // Without a line break, find() gives npos and substr() takes the whole text.
  const std::string opening = text.GetText().substr(0, text.GetText().find('\n'));
  const std::optional<Rect> ink = InkOf(fonts, text, type);
  if (!ink) {
    flaws.push_back(fmt::format("the text of \"{}\" is blank", widget.Owner->Name()));
    return std::nullopt;
  }
  const Placed* box = BoxOf(layout, widget);
  const auto on_screen = [&](const SetType::Letter& letter) { return screen.Grown(1).Contains(letter.Pen); };
  // A text that is cut off is not reported again for spilling out of its box.
  if (!type.Fits || !std::ranges::all_of(type.Letters, on_screen)) {
    flaws.push_back(fmt::format("the text \"{}\" of \"{}\" is cut off", opening, widget.Owner->Name()));
  } else if (box && !Encloses(box->Area.Grown(kInkSlack), *ink)) {
    flaws.push_back(fmt::format("the text \"{}\" spills out of \"{}\"", opening, box->Owner->Name()));
  }
  // Stops at the first missing glyph, so a text in an unsupported script adds one line and not one
  // for each letter.
  for (const SetType::Letter& letter : type.Letters) {
    if (fonts.Has(text.Font, letter.Code)) continue;
    flaws.push_back(fmt::format("the text \"{}\" has no glyph for U+{:04X}", opening, static_cast<int>(letter.Code)));
    break;
  }
  return Inked{&widget, opening, *ink};
}

// Texts that cross one another, or a control that they are not written on.
void InspectCrossings(const Layout& layout, const std::vector<Inked>& texts, std::vector<std::string>& flaws) {
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    // Only this ink is shrunk, so two texts must cross by more than the slack to count.
    const Rect ink = text->Ink.Grown(-kInkSlack);
    for (auto other = texts.begin(); other != text; ++other) {
      if (other->Ink.Overlaps(ink)) {
        flaws.push_back(fmt::format("the text \"{}\" overlaps the text \"{}\"", text->Opening, other->Opening));
      }
    }
    for (const Placed& control : layout) {
      // A caption lies over its own button by design, so controls among the text's ancestors are
      // passed over.
      if (!IsControl(*control.Owner) || IsCovered(layout, control) || LiesWithin(layout, *text->Widget, control)) {
        continue;
      }
      if (control.Area.Overlaps(ink)) {
        flaws.push_back(fmt::format("the text \"{}\" overlaps \"{}\"", text->Opening, control.Owner->Name()));
      }
    }
  }
}

// A text on a plate of its own, such as a readout or a notice.
bool IsPlatedText(const Object& object) {
  const Ref<Image> plate = object.Get<Image>();
  const Ref<Text> text = object.Get<Text>();
  return plate && plate->IsEnabled() && plate->Kind == Image::Form::kPanel && text && text->IsEnabled();
}

// Plated texts whose plates run into one another, which hides the one drawn first even where the letters stay apart.
void InspectPlates(const Layout& layout, std::vector<std::string>& flaws) {
  std::vector<const Placed*> plates;
  for (const Placed& widget : layout) {
    if (IsPlatedText(*widget.Owner) && !IsCovered(layout, widget)) plates.push_back(&widget);
  }
  // Compares each plate with the earlier ones only, which names every pair once.
  for (auto plate = plates.begin(); plate != plates.end(); ++plate) {
    for (auto other = plates.begin(); other != plate; ++other) {
      if ((*other)->Area.Overlaps((*plate)->Area.Grown(-kSlack))) {
        flaws.push_back(fmt::format("the plate of \"{}\" overlaps that of \"{}\"", (*plate)->Owner->Name(),
                                    (*other)->Owner->Name()));
      }
    }
  }
}

}  // namespace

std::vector<std::string> FindLayoutFlaws() {
  const Fonts fonts;
  const Layout layout = LayOut();
  const Rect screen{{0, 0}, Use<Display>().Size};
  std::vector<std::string> flaws;
  // These hold pointers into the layout above, so it must stay unchanged until the function
  // returns.
  std::vector<Inked> texts;
  for (const Placed& widget : layout) {
    if (IsCovered(layout, widget)) continue;
    if (IsControl(*widget.Owner)) InspectControl(layout, widget, screen, flaws);
    const Ref<Text> text = widget.Owner->Get<Text>();
    if (!text || !text->IsEnabled()) continue;
    // A blank text yields nothing here and takes no part in the search for crossings.
    if (auto inked = InspectText(fonts, layout, *text, widget, screen, flaws)) texts.push_back(std::move(*inked));
  }
  InspectCrossings(layout, texts, flaws);
  InspectPlates(layout, flaws);
  return flaws;
}

}  // namespace motti::ui
