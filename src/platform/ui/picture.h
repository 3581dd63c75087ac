// Icons and other flat pictures, drawn from paths and sharp at any size.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/catalogue.h"
#include "platform/core/colour.h"
#include "platform/core/maths.h"

namespace motti::ui {

// A path is a literal of letters and numbers on the picture's grid, y down:
//   M x y x y ...  begins a line through these points    L x y ...  goes on through these
//   Q cx cy x y    a curve with one control point        Z          closes the line
//   O x y radius   a circle                              R x y width height   a rectangle
struct Ink {
  std::string_view Path;
  float Width = 0;  // of the pen; 0 fills, and a shape within a shape is then a hole
  Colour Tint;      // multiplied by the image's colour
};
constexpr Ink Filled(std::string_view path, Colour tint = {}) { return {path, 0, tint}; }
constexpr Ink Stroked(std::string_view path, float width = 2, Colour tint = {}) { return {path, width, tint}; }

class Picture final : public Catalogued<Picture> {
 public:
  Picture(std::string_view name, std::initializer_list<Ink> inks, Vec2 grid = {24, 24})
      : Catalogued(name), Inks(inks), Grid(grid) {}

  const std::vector<Ink> Inks;  // from the bottom up
  const Vec2 Grid;
};

}  // namespace motti::ui
