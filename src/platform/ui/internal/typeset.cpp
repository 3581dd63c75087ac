/*
 * Finds the largest whole size at which a text fits its widget, and the pen's place for each
 * visible letter. Typeset() steps down from the wanted size and has Break() split the lines afresh
 * each time, since widths are shares of the size and smaller type leaves more room. Both drawing
 * and inspection use it, so they agree on where letters stand.
 */
#include "platform/ui/internal/typeset.h"

#include <algorithm>

namespace motti::ui {
namespace {

struct Line {
  std::u32string_view Letters;
  float Width = 0;  // as a share of the type's size
};

float AdvanceOf(const Fonts& fonts, const Text& text, char32_t letter) {
  return (letter == '\t' ? 4 * fonts.Advance(text.Font, ' ') : fonts.Advance(text.Font, letter)) + text.Spacing;
}

// Breaks at spaces and after hyphens. A word that is wider than the room stays whole.
std::vector<Line> Break(const Fonts& fonts, const Text& text, std::u32string_view letters, float room) {
  std::vector<Line> lines;
  while (!letters.empty()) {
    Line line;
    std::size_t rest = letters.size();
    float width = 0;
    // Runs one past the last letter, so that the end counts as a break. The line kept is the last
    // one that fitted: with unit advances and a room of 3, "ab cd" gives "ab", then "cd".
    for (std::size_t i = 0; i <= letters.size(); ++i) {
      const bool ends = i == letters.size() || letters[i] == '\n';
      if (ends || (text.Wraps && (letters[i] == ' ' || (i > 1 && letters[i - 1] == '-' && letters[i - 2] != ' ')))) {
        if (width > room && !line.Letters.empty()) break;
        line = {letters.substr(0, i), width};
        // Swallows the space or line break but leaves a hyphen on its line.
        rest = ends || letters[i] == ' ' ? i + 1 : i;
      }
      if (ends) break;
      width += AdvanceOf(fonts, text, letters[i]);
    }
    lines.push_back(line);
    // The rest may lie one past the end, hence the minimum.
    letters.remove_prefix(std::min(rest, letters.size()));
  }
  return lines;
}

}  // namespace

SetType Typeset(const Fonts& fonts, const Text& text, const Placed& widget) {
  std::u32string letters = DecodeUtf8(text.GetText());
  std::erase(letters, '\r');
  const Vec2 room = widget.Area.Size();
  // At least 1, as the room is divided by the size.
  const int smallest = std::max(1, RoundToInt(text.Size * text.SmallestShare * widget.Scale));

  SetType type{.Size = std::max(smallest, RoundToInt(text.Size * widget.Scale))};
  std::vector<Line> lines;
  for (;; --type.Size) {
    lines = Break(fonts, text, letters, room.x / type.Size);
    type.Fits = lines.size() * Fonts::kLineHeight * type.Size <= room.y + 1 &&
                std::ranges::all_of(lines, [&](const Line& line) { return line.Width * type.Size <= room.x + 1; });
    // At the smallest size the lines are kept even if they do not fit, and Fits stays false to
    // tell the caller.
    if (type.Fits || type.Size == smallest) break;
  }

  const float line_height = Fonts::kLineHeight * type.Size;
  Vec2 pen = widget.Area.Min;
  pen.y += (room.y - lines.size() * line_height) * text.Align.y + Fonts::kAscent * type.Size;
  for (const Line& line : lines) {
    // The spacing after the last letter is left out, or centred and right-aligned lines would sit
    // too far left.
    pen.x = widget.Area.Min.x + (room.x - (line.Width - text.Spacing) * type.Size) * text.Align.x;
    for (const char32_t letter : line.Letters) {
      // Blanks only move the pen.
      if (letter != ' ' && letter != '\t') type.Letters.push_back({letter, pen});
      pen.x += AdvanceOf(fonts, text, letter) * type.Size;
    }
    pen.y += line_height;
  }
  return type;
}

}  // namespace motti::ui
