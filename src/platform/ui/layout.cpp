/*
 * Works out pixel rectangles for the shown widgets and answers questions about them. LayOut first
 * flattens the canvases into one depth-first list, so a parent stands before its children and
 * later entries lie on top. Docked widgets and the outermost ones are then placed on the screen,
 * and a single pass from front to back shifts each widget and places its children. The list must
 * not grow once placing starts, because the helpers hold pointers into it.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <map>

#include "platform/core/world.h"
#include "platform/input/display.h"
#include "platform/ui/widgets.h"

namespace motti::ui {
namespace {

constexpr float kSlack = 0.5f;  // pixels by which rounding may overfill a line

// Only for objects with a Widget, which Collect makes sure of for the whole list.
const Place& PlaceOf(const Placed& widget) { return widget.Owner->Get<Widget>()->Place; }

// The search ends at the first canvas on each branch, even a disabled one, so canvases nested
// beneath it are not found.
void FindCanvases(const Object& object, std::vector<Canvas*>& found) {
  if (!object.IsActive()) return;
  if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
    if (canvas->IsEnabled()) found.push_back(&*canvas);
    return;
  }
  for (const Object* child : object.Children()) FindCanvases(*child, found);
}

void Collect(Object& object, int parent, float scale, Layout& layout) {
  if (!object.IsActive()) return;
  if (object.Get<Widget>()) {
    // The index and not a pointer is kept as the parent, since push_back may move the entries.
    layout.push_back({.Owner = &object, .Scale = scale, .Parent = parent});
    parent = static_cast<int>(layout.size()) - 1;
  }
  for (Object* child : object.Children()) Collect(*child, parent, scale, layout);
}

struct Line {
  std::vector<Placed*> Members;
  float Length = 0;
  float Thickness = 0;
};

// A line starts at minus one gap, so that its first member adds just its own size. With room 100,
// gap 8 and three members of 40, the length goes 40, 88, and the third would make 136, so it opens
// a second line. A member larger than the room still gets a line.
std::vector<Line> BreakIntoLines(const std::vector<Placed*>& members, int along, float room, float gap) {
  std::vector<Line> lines;
  for (Placed* member : members) {
    const Vec2 size = member->Area.Size();
    if (lines.empty() || lines.back().Length + gap + size[along] > room + kSlack) lines.push_back({.Length = -gap});
    Line& line = lines.back();
    line.Members.push_back(member);
    line.Length += gap + size[along];
    line.Thickness = std::max(line.Thickness, size[1 - along]);
  }
  return lines;
}

void Arrange(const std::vector<Placed*>& members, const Rect& area, const Flow& flow) {
  if (members.empty()) return;
  const int along = flow.Along == Flow::Way::kRightwards || flow.Along == Flow::Way::kLeftwards ? 0 : 1;
  const int across = 1 - along;
  const float gap = flow.Gap * members.front()->Scale;
  // Only the size of this rectangle counts; its position is replaced below.
  for (Placed* member : members) member->Area = PlaceOf(*member).Within(area, member->Scale);

  std::vector<Line> lines = BreakIntoLines(members, along, area.Size()[along], gap);
  // Aligned to the far edge, the first line must end up nearest that edge, so the lines are laid
  // in reverse.
  if (flow.Align[across] == 1) std::ranges::reverse(lines);
  float thickness = -gap;
  for (const Line& line : lines) thickness += gap + line.Thickness;

  float edge = area.Min[across] + (area.Size()[across] - thickness) * flow.Align[across];
  for (Line& line : lines) {
    // Members are always set down from left to right or top to bottom, so for the two opposite
    // ways the first must come last.
    if (flow.Along == Flow::Way::kLeftwards || flow.Along == Flow::Way::kUpwards) std::ranges::reverse(line.Members);
    Vec2 corner;
    corner[along] = area.Min[along] + (area.Size()[along] - line.Length) * flow.Align[along];
    for (Placed* member : line.Members) {
      const Vec2 size = member->Area.Size();
      corner[across] = edge + (line.Thickness - size[across]) * flow.Align[across];
      member->Area = {corner, corner + size};
      corner[along] += size[along] + gap;
    }
    edge += line.Thickness + gap;
  }
}

void ArrangeDocks(Layout& layout, const Rect& screen) {
  std::map<const Dock*, std::vector<Placed*>> docks;
  for (Placed& widget : layout) {
    if (const Dock* dock = PlaceOf(widget).Docked) docks[dock].push_back(&widget);
  }
  for (auto& [dock, members] : docks) {
    // A stable sort keeps the tree's order among equals. The dock as a whole then takes the scale
    // of its first member.
    std::ranges::stable_sort(members, {}, [](const Placed* member) { return PlaceOf(*member).Order; });
    Arrange(members, dock->Area.Within(screen, members.front()->Scale), dock->Order);
  }
}

void ArrangeChildren(Layout& layout, int parent, const Rect& area, Ref<Stack> stack) {
  std::vector<Placed*> children;
  // Descendants follow their parent without a break, and their Parent is never below its index.
  // For parent 2, entries with parents 2, 3, 2 are visited, and one with parent 0 ends the loop.
  for (int i = parent + 1; i < std::ssize(layout) && layout[i].Parent >= parent; ++i) {
    if (layout[i].Parent == parent && !PlaceOf(layout[i]).Docked) children.push_back(&layout[i]);
  }
  if (stack && stack->IsEnabled()) return Arrange(children, area, stack->Flow);
  for (Placed* child : children) child->Area = PlaceOf(*child).Within(area, child->Scale);
}

bool Blocks(const Placed& widget) { return widget.Owner->Get<Widget>()->BlocksPresses; }

}  // namespace

Layout LayOut() {
  std::vector<Canvas*> canvases;
  for (const Object* root : World::Current().Roots()) FindCanvases(*root, canvases);
  std::ranges::stable_sort(canvases, {}, &Canvas::Order);

  Layout layout;
  for (const Canvas* canvas : canvases) Collect(canvas->Self(), -1, canvas->PixelsPerUnit(), layout);

  const Rect screen{{0, 0}, Use<Display>().Size};
  ArrangeDocks(layout, screen);
  ArrangeChildren(layout, -1, screen, nullptr);
  // A widget's own shift must be applied before its children are placed, as they are measured from
  // its final rectangle. The y of the position is negated because it points up and the layout's
  // points down.
  for (int i = 0; i < std::ssize(layout); ++i) {
    Placed& widget = layout[i];
    const Vec2 shift = Vec2(widget.Owner->LocalPosition()) * Vec2(widget.Scale, -widget.Scale);
    widget.Area = {widget.Area.Min + shift, widget.Area.Max + shift};
    ArrangeChildren(layout, i, widget.Area, widget.Owner->Get<Stack>());
  }
  return layout;
}

bool IsControl(const Object& object) {
  const Ref<Slider> slider = object.Get<Slider>();
  return object.Get<Button>() || object.Get<Stick>() || (slider && slider->Draggable);
}

const Placed* WidgetAt(const Layout& layout, Vec2 point) {
  const auto found = std::find_if(layout.rbegin(), layout.rend(), [&](const Placed& widget) {
    return widget.Area.Contains(point) && (Blocks(widget) || IsControl(*widget.Owner));
  });
  return found == layout.rend() ? nullptr : &*found;
}

// The widget must be an element of this layout and not a copy, since the search starts at the next
// address. Its own descendants count as lying above it.
bool IsCovered(const Layout& layout, const Placed& widget) {
  return std::any_of(&widget + 1, layout.data() + layout.size(),
                     [&](const Placed& above) { return above.Area.Contains(widget.Area.Centre()) && Blocks(above); });
}

const Placed* Find(const Layout& layout, const Object& object) {
  const auto found = std::ranges::find(layout, &object, &Placed::Owner);
  return found == layout.end() ? nullptr : &*found;
}

}  // namespace motti::ui
