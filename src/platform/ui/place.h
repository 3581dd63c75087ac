// Where a widget stands. Lengths are in canvas units, x to the right and y down.
#pragma once

#include "platform/core/maths.h"

namespace motti::ui {

struct Rect {
  Vec2 Min{0, 0};
  Vec2 Max{0, 0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Centre() const { return (Min + Max) * 0.5f; }
  Rect Grown(float by) const { return {Min - by, Max + by}; }
  bool Contains(Vec2 point) const { return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y; }
  bool Overlaps(const Rect& other) const {
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
  }
};

// Anchors: points of a rectangle, as shares of its size.
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTop{0.5f, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1};
inline constexpr Vec2 kBottom{0.5f, 1};
inline constexpr Vec2 kBottomRight{1, 1};

struct Dock;

// Each corner is an anchor in the parent plus an offset. The default fills the parent.
struct Place {
  Vec2 AnchorMin{0, 0};
  Vec2 AnchorMax{1, 1};
  Vec2 OffsetMin{0, 0};
  Vec2 OffsetMax{0, 0};
  const Dock* Docked = nullptr;  // if set, it stands there and not in its parent
  int Order = 0;                 // within a dock the lowest comes first, and equals keep the order of the tree

  Rect Within(const Rect& parent, float scale) const {
    return {parent.Min + parent.Size() * AnchorMin + OffsetMin * scale,
            parent.Min + parent.Size() * AnchorMax + OffsetMax * scale};
  }
};

// Of a fixed size at an anchor of the parent. The margin counts inwards from an edge, and right or down from a middle.
constexpr Place At(Vec2 anchor, Vec2 size, Vec2 margin = {0, 0}) {
  const float x = (anchor.x == 1 ? -margin.x : margin.x) - size.x * anchor.x;
  const float y = (anchor.y == 1 ? -margin.y : margin.y) - size.y * anchor.y;
  return {anchor, anchor, {x, y}, {x + size.x, y + size.y}};
}
// For a child of a stack, which needs only a size. Elsewhere it is centred.
constexpr Place Sized(float width, float height) { return At(kCentre, {width, height}); }
// The parent less these margins.
constexpr Place Inset(float left, float top, float right, float bottom) {
  return {kTopLeft, kBottomRight, {left, top}, {-right, -bottom}};
}
constexpr Place Inset(float margin = 0) { return Inset(margin, margin, margin, margin); }
// As wide as the parent, `down` from its top; also a full-width line of a column.
constexpr Place Band(float height, float down = 0, float side_margin = 0) {
  return {kTopLeft, kTopRight, {side_margin, down}, {-side_margin, down + height}};
}
// Between two anchors of the parent.
constexpr Place Span(Vec2 from, Vec2 to, float margin = 0) { return {from, to, {margin, margin}, {-margin, -margin}}; }

// How widgets follow one another. Only shown ones take room, and a full line goes on in the next, which makes a grid.
struct Flow {
  enum class Way { kRightwards, kLeftwards, kDownwards, kUpwards };

  Way Along = Way::kRightwards;
  Vec2 Align = kCentre;  // where the whole sits; lines pile up away from a right or bottom edge
  float Gap = 8;
};

// A stack that belongs to the screen: widgets from anywhere in the tree share it, so panels that know nothing of one
// another never overlap.
struct Dock {
  Place Area;  // within the screen
  Flow Order;
};

constexpr Place In(const Dock& dock, Vec2 size, int order = 0) {
  Place place = At(kCentre, size);
  place.Docked = &dock;
  place.Order = order;
  return place;
}

}  // namespace motti::ui
