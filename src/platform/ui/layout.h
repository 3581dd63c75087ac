// Where every shown widget is on the screen just now. Nothing is kept: it is worked out for a press or a drawing.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/place.h"

namespace motti::ui {

struct Placed {
  Object* Owner = nullptr;
  Rect Area;        // in pixels, from the top left
  float Scale = 1;  // pixels to a canvas unit
  int Parent = -1;  // the index of the widget that it lies within
};

// From the bottom up. It holds until an object is destroyed.
using Layout = std::vector<Placed>;
Layout LayOut();

// Whether it is a button, a stick or a draggable slider.
bool IsControl(const Object& object);
// The topmost control or blocking widget at a point, or null.
const Placed* WidgetAt(const Layout& layout, Vec2 point);
// Whether a blocking widget lies over its centre.
bool IsCovered(const Layout& layout, const Placed& widget);
const Placed* Find(const Layout& layout, const Object& object);

}  // namespace motti::ui
