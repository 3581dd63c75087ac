#include "platform/ui/inspect.h"

#include <fmt/core.h>

#include "platform/input/display.h"
#include "platform/ui/internal/typeset.h"

namespace motti::ui {
namespace {

constexpr float kSmallestTarget = 0.09f;  // of the screen's height
constexpr float kSlack = 0.5f;            // pixels

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Grown(kSlack).Contains(inner.Min) && outer.Grown(kSlack).Contains(inner.Max);
}

void InspectControl(const Layout& layout, const Placed& control, const Rect& screen, std::vector<std::string>& flaws) {
  const std::string& name = control.Owner->Name();
  const Vec2 size = control.Area.Size();
  if (std::min(size.x, size.y) + kSlack < screen.Size().y * kSmallestTarget) {
    flaws.push_back(fmt::format("\"{}\" is too small to touch", name));
  }
  if (!Encloses(screen, control.Area)) {
    flaws.push_back(fmt::format("\"{}\" is off the screen", name));
  } else if (control.Parent >= 0 && layout[control.Parent].Owner->Get<Stack>() &&
             !control.Owner->Get<Widget>()->Place.Docked && !Encloses(layout[control.Parent].Area, control.Area)) {
    flaws.push_back(fmt::format("\"{}\" spills out of its stack", name));
  }
  for (const Placed* other = layout.data(); other != &control; ++other) {
    if (IsControl(*other->Owner) && other->Area.Overlaps(control.Area.Grown(-kSlack)) && !IsCovered(layout, *other)) {
      flaws.push_back(fmt::format("\"{}\" overlaps \"{}\"", name, other->Owner->Name()));
    }
  }
}

void InspectText(const Fonts& fonts, const Text& text, const Placed& widget, const Rect& screen,
                 std::vector<std::string>& flaws) {
  const SetType type = Typeset(fonts, text, widget);
  const std::string opening = text.GetText().substr(0, text.GetText().find('\n'));
  const auto on_screen = [&](const SetType::Letter& letter) { return screen.Grown(1).Contains(letter.Pen); };
  if (!type.Fits || !std::ranges::all_of(type.Letters, on_screen)) {
    flaws.push_back(fmt::format("the text \"{}\" of \"{}\" is cut off", opening, widget.Owner->Name()));
  }
  for (const SetType::Letter& letter : type.Letters) {
    if (fonts.Has(text.Font, letter.Code)) continue;
    flaws.push_back(fmt::format("the text \"{}\" has no glyph for U+{:04X}", opening, static_cast<int>(letter.Code)));
    break;
  }
}

}  // namespace

std::vector<std::string> FindLayoutFlaws() {
  const Fonts fonts;
  const Layout layout = LayOut();
  const Rect screen{{0, 0}, Use<Display>().Size};
  std::vector<std::string> flaws;
  for (const Placed& widget : layout) {
    if (IsCovered(layout, widget)) continue;
    if (IsControl(*widget.Owner)) InspectControl(layout, widget, screen, flaws);
    const Ref<Text> text = widget.Owner->Get<Text>();
    if (text && text->IsEnabled()) InspectText(fonts, *text, widget, screen, flaws);
  }
  return flaws;
}

}  // namespace motti::ui
