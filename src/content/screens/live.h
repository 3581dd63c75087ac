// Widgets that keep themselves up to date.
#pragma once

#include <functional>
#include <vector>

#include "content/screens/theme.h"

namespace motti::theme {

// Runs `update` every frame while the piece is shown.
void Keep(Piece piece, Action update);

// Greys a stepper's - or + while a step that way, of -1 or +1, would change nothing.
void GreyEnds(Piece stepper, std::function<bool(int step)> moves);

// The rules word their values in English and Russian only. In the other languages this writes the chosen one of
// `wordings` into the piece's text.
void Echo(Piece value, const std::function<int()>& choice, const std::vector<Words>& wordings);

// A wording for Echo.
constexpr Words Elsewhere(std::string_view spanish, std::string_view german, std::string_view finnish) {
  return {{}, {}, spanish, german, finnish};
}

}  // namespace motti::theme
