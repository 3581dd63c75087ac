// Breaks a text into lines at the largest size that fits its rectangle.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/internal/atlas.h"
#include "platform/ui/layout.h"

namespace motti::ui {

// All in pixels.
struct SetType {
  struct Letter {
    char32_t Code;
    Vec2 Pen;  // on the baseline
  };

  std::vector<Letter> Letters;  // without the spaces
  int Size = 0;
  bool Fits = true;  // if not, it spills over at its smallest size
};

SetType Typeset(const Fonts& fonts, const Text& text, const Placed& widget);

}  // namespace motti::ui
