// Finds what a player would trip over in the interface as it is shown just now.
#pragma once

#include <string>
#include <vector>

namespace motti::ui {

// A line for each control that overlaps another, leaves the screen or is too small for a finger, and for each text
// that is blank, cut off by the screen or its box, crosses another text or a control, or has a letter that its typeface
// lacks. Whatever lies under a blocking widget is left out.
std::vector<std::string> FindLayoutFlaws();

}  // namespace motti::ui
