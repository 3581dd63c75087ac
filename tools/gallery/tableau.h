#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace motti::gallery {

// Something alive, shown in one picture.
struct Tableau {
  std::string Name;
  std::function<void(Object& root)> Play;  // builds it under `root`, and runs the world as far as it needs
  float Heading = 0;                       // from which it is seen
  bool FirstPerson = false;
};

// Outfits, poses, gaits and what the player holds.
std::vector<Tableau> FigureTableaux();

}  // namespace motti::gallery
