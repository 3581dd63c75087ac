// What the academy teaches.
#pragma once

#include <array>

#include "content/screens/theme.h"

namespace motti {

struct Lesson {
  std::string_view Name;
  const ui::Picture* Icon;
  void (*Picture)(Object&);  // builds what the page shows
  Vec2 SeenFrom;             // as an image's FigureAngles
  theme::Words Title;
  theme::Words Text;
};

struct Course {
  std::string_view Name;
  const ui::Picture* Icon;
  theme::Words Title;
  std::array<Lesson, 8> Lessons;
};

namespace lessons {

extern const Lesson kGuide, kMap, kOrders, kFortify, kHistory;
extern const Course kWeapons, kUnits;

}  // namespace lessons
}  // namespace motti
