// Glyphs and the inks of pictures, rasterised by FreeType into one sheet of coverage. It needs no screen: whoever
// draws uploads Pixels() to a one-channel texture whenever Version() has changed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/picture.h"
#include "platform/ui/widgets.h"

namespace motti::ui {

// A part of the sheet, and where it is drawn from its origin. Both are in pixels, y down.
struct Stamp {
  Rect Source;
  Vec2 Offset{0, 0};
};

// The typefaces. Lengths are shares of the type's size, so they hold at any size.
class Fonts {
 public:
  static constexpr float kLineHeight = 1.14f;
  static constexpr float kAscent = 0.9f;  // from the top of a line to its baseline

  // Throws when a font's file is missing.
  Fonts();
  ~Fonts();

  bool Has(Typeface typeface, char32_t letter) const;
  float Advance(Typeface typeface, char32_t letter) const;

 private:
  friend class Atlas;
  struct State;
  std::unique_ptr<State> state_;
};

class Atlas {
 public:
  static constexpr int kSize = 2048;

  Atlas();
  ~Atlas();

  const Fonts& GetFonts() const { return fonts_; }
  // Its origin is the pen's place on the baseline.
  Stamp Glyph(Typeface typeface, char32_t letter, int pixel_size);
  // Its origin is the top left of the picture's grid.
  Stamp Shape(const Ink& ink, float pixels_per_cell);

  // Once it is full, new stamps are empty. Clearing it makes every earlier stamp invalid.
  bool IsFull() const;
  void Clear();

  std::span<const std::uint8_t> Pixels() const;
  int UsedRows() const;
  int Version() const;

 private:
  struct State;
  Fonts fonts_;
  std::unique_ptr<State> state_;
};

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace motti::ui
