/*
 * Rasterises letters and picture inks into one sheet of coverage, and measures letters for
 * typesetting. Glyph() and Shape() first look for a stamp made earlier; on a miss they obtain a
 * FreeType outline and pass it to Atlas::State::Add(), which finds a place, draws into the sheet
 * and raises the version. A picture's path becomes contours in ParsePath(), then an outline in
 * FillOf() or StrokeOf(). Empty stamps are remembered like others, so what did not fit stays empty
 * until Clear(). The atlas borrows the library and faces of its Fonts, which Clear() leaves open.
 */
#include "platform/ui/internal/atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>
#include <tuple>

namespace motti::ui {
namespace {

constexpr std::array kFontFiles{"PTN57F.ttf", "PTN77F.ttf", "PTM55F.ttf"};  // by Typeface
// Blank texels between stamps, so that a filtered read at the rim of one does not pick up the
// next.
constexpr int kPadding = 2;
// FreeType's outlines are in 26.6 fixed point: 64 units to a pixel.
constexpr float kSubpixels = 64;

// A control knot bends a quadratic curve between its two neighbours, so an on-curve knot must
// follow it.
struct Knot {
  Vec2 Point;
  bool IsControl = false;
};
struct Contour {
  std::vector<Knot> Knots;
  bool Closed = false;
};

Contour Circle(Vec2 centre, float radius) {
  constexpr int kArcs = 12;
  Contour circle{.Closed = true};
  // Even steps lie on the circle and odd ones are controls. The last step repeats the first knot,
  // which gives the final arc its end.
  for (int i = 0; i <= 2 * kArcs; ++i) {
    const bool is_control = i % 2 == 1;
    // The tangents at two knots 30 degrees apart meet at radius / cos(15 degrees), about 103.5 for
    // a radius of 100.
    const float reach = is_control ? radius / std::cos(kPi / kArcs) : radius;
    circle.Knots.push_back({centre + reach * Vec2(std::cos(i * kPi / kArcs), std::sin(i * kPi / kArcs)), is_control});
  }
  return circle;
}

// A command holds for all the numbers after it until the next letter, except that M goes on as L
// and Z as M. "M0 0 10 0 10 10Z" starts at 0,0, draws two lines and closes the contour. Numbers
// are parted by spaces; one that cannot be read throws.
std::vector<Contour> ParsePath(std::string_view path) {
  const char* at = path.data();
  const char* const end = at + path.size();
  const auto number = [&] {
    while (at < end && *at == ' ') ++at;
    float value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) throw std::invalid_argument("a picture has the bad path " + std::string(path));
    at = next;
    return value;
  };
  // The braces matter: they read x before y, while the arguments of a call in parentheses have no
  // fixed order.
  const auto point = [&] { return Vec2{number(), number()}; };

  std::vector<Contour> contours;
  char command = 'M';
  while (at < end) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    if (std::isalpha(*at)) command = *at++;
    if (command == 'O') {
      const Vec2 centre = point();
      contours.push_back(Circle(centre, number()));
    } else if (command == 'R') {
      const Vec2 low = point();
      // The second pair is a size, not a corner: "R2 3 10 5" spans 2,3 to 12,8.
      const Vec2 high = low + point();
      contours.push_back({{{low}, {{high.x, low.y}}, {high}, {{low.x, high.y}}}, true});
    } else if (command == 'M' || contours.empty()) {
      contours.push_back({{{point()}}});
      command = 'L';
    } else if (command == 'Z') {
      contours.back().Closed = true;
      command = 'M';
    } else {
      if (command == 'Q') contours.back().Knots.push_back({point(), true});
      contours.back().Knots.push_back({point()});
    }
  }
  return contours;
}

// A FreeType outline that owns its arrays. Its y points up.
struct Outline {
  // Borrows the vectors, so the view is valid only until they are resized or destroyed, and what
  // FreeType writes through it lands in them.
  FT_Outline View() {
    return {static_cast<short>(Ends.size()),
            static_cast<short>(Points.size()),
            Points.data(),
            Tags.data(),
            Ends.data(),
            Flags};
  }

  std::vector<FT_Vector> Points;
  // Taking the element types from FT_Outline keeps this compiling whichever integers its header
  // declares.
  std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> Tags;
  std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> Ends;
  int Flags = 0;
};

// Pictures have y pointing down, hence the minus. The point 1.5,2 at 10 pixels per cell becomes
// 960,-1280.
FT_Vector ToSubpixels(Vec2 point, float scale) {
  return {std::lround(point.x * scale * kSubpixels), std::lround(-point.y * scale * kSubpixels)};
}

Outline FillOf(const std::vector<Contour>& contours, float scale) {
  // With the even-odd rule a contour inside another cuts a hole, whichever way round either is
  // drawn.
  Outline outline{.Flags = FT_OUTLINE_EVEN_ODD_FILL};
  for (const Contour& contour : contours) {
    for (const Knot& knot : contour.Knots) {
      outline.Points.push_back(ToSubpixels(knot.Point, scale));
      outline.Tags.push_back(knot.IsControl ? FT_CURVE_TAG_CONIC : FT_CURVE_TAG_ON);
    }
    // FreeType marks a contour by the index of its last point, not by its length.
    outline.Ends.push_back(outline.Points.size() - 1);
  }
  return outline;
}

Outline StrokeOf(FT_Library library, const std::vector<Contour>& contours, float width, float scale) {
  FT_Stroker pen;
  FT_Stroker_New(library, &pen);
  // The stroker wants a radius: a width of 2 cells at 10 pixels each gives 640 units, or 10
  // pixels.
  FT_Stroker_Set(pen, std::lround(width * scale * kSubpixels / 2), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  for (const auto& [knots, closed] : contours) {
    FT_Vector from = ToSubpixels(knots.front().Point, scale);
    // An open contour gets round caps at its ends; a closed one is joined to its start.
    FT_Stroker_BeginSubPath(pen, &from, !closed);
    for (std::size_t i = 1; i < knots.size(); ++i) {
      FT_Vector next = ToSubpixels(knots[i].Point, scale);
      if (knots[i].IsControl) {
        // Takes two knots at once. Circle() and ParsePath() never end a contour on a control,
        // which keeps this index in range.
        FT_Vector to = ToSubpixels(knots[++i].Point, scale);
        FT_Stroker_ConicTo(pen, &next, &to);
      } else {
        FT_Stroker_LineTo(pen, &next);
      }
    }
    FT_Stroker_EndSubPath(pen);
  }

  FT_UInt points = 0;
  FT_UInt ends = 0;
  FT_Stroker_GetCounts(pen, &points, &ends);
  Outline outline;
  outline.Points.resize(points);
  outline.Tags.resize(points);
  outline.Ends.resize(ends);
  FT_Outline view = outline.View();
  // FT_Stroker_Export() appends after the points already counted, so the counts go to zero while
  // the arrays keep their full size.
  view.n_points = view.n_contours = 0;
  FT_Stroker_Export(pen, &view);
  FT_Stroker_Done(pen);
  return outline;
}

}  // namespace

struct Fonts::State {
  // Closing the library also closes the faces opened from it. This runs too when the constructor
  // of Fonts throws, since state_ is complete by then.
  ~State() { FT_Done_FreeType(Library); }
  FT_Face Face(Typeface typeface) const { return Faces[static_cast<int>(typeface)]; }

  FT_Library Library = nullptr;
  std::vector<FT_Face> Faces;
  // Advance() fills this although it is const, so one Fonts must not be measured from two threads
  // at once.
  std::map<std::pair<Typeface, char32_t>, float> Advances;
};

Fonts::Fonts() : state_(std::make_unique<State>()) {
  if (FT_Init_FreeType(&state_->Library)) throw std::runtime_error("FreeType does not start");
  for (const char* file : kFontFiles) {
    const std::string path = std::string(MOTTI_FONT_FOLDER "/") + file;
    if (FT_New_Face(state_->Library, path.c_str(), 0, &state_->Faces.emplace_back())) {
      throw std::runtime_error("the font " + path + " cannot be read");
    }
  }
}

Fonts::~Fonts() = default;

bool Fonts::Has(Typeface typeface, char32_t letter) const {
  // Index 0 is the font's glyph for missing characters.
  return FT_Get_Char_Index(state_->Face(typeface), letter) != 0;
}

float Fonts::Advance(Typeface typeface, char32_t letter) const {
  const auto [entry, is_new] = state_->Advances.try_emplace({typeface, letter});
  if (is_new) {
    const FT_Face face = state_->Face(typeface);
    FT_Fixed advance = 0;
    // Unscaled font units do not depend on the pixel size that Atlas::Glyph() sets on the same
    // face. 500 units of 1000 to the em give 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return entry->second;
}

// Stamps stand side by side on shelves, each as high as its tallest.
struct Atlas::State {
  Stamp Add(FT_Library library, FT_Outline outline) {
    if (outline.n_points == 0) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The shift rounds down, and one pixel is added all round. A box from 70 to 300 units gives
    // left 0 and width 6, with ink in pixels 1 to 4.
    const int left = (box.xMin >> 6) - 1;
    const int bottom = (box.yMin >> 6) - 1;
    const int width = (box.xMax >> 6) + 2 - left;
    const int height = (box.yMax >> 6) + 2 - bottom;
    if (X + width > kSize) {
      X = 0;
      Y = Rows + kPadding;
    }
    // An outline that finds no room sets Full, which stays set until Clear().
    if (width > kSize || Y + height > kSize) {
      Full = true;
      return {};
    }

    FT_Bitmap bitmap{.rows = static_cast<unsigned>(height),
                     .width = static_cast<unsigned>(width),
                     .pitch = kSize,
                     .buffer = &Pixels[Y * kSize + X],
                     .num_grays = 256,
                     .pixel_mode = FT_PIXEL_MODE_GRAY};
    // Moves the caller's points by whole pixels, so the outline keeps its place within the pixel
    // and its hinting.
    FT_Outline_Translate(&outline, -left * 64, -bottom * 64);
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);

    // The offset turns y downwards: with bottom -3 and height 20 the stamp starts 17 pixels above
    // the baseline.
    Stamp stamp{{{X, Y}, {X + width, Y + height}}, {left, -bottom - height}};
    X += width + kPadding;
    Rows = std::max(Rows, Y + height);
    ++Version;
    return stamp;
  }

  std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(kSize * kSize);
  std::map<std::tuple<Typeface, char32_t, int>, Stamp> Glyphs;
  // Keyed by the ink's address, so a picture must stay in place and unchanged while its stamps are
  // in use.
  std::map<std::pair<const Ink*, float>, Stamp> Shapes;
  int X = 0;
  int Y = 0;
  int Rows = 0;
  int Version = 0;
  bool Full = false;
};

Atlas::Atlas() : state_(std::make_unique<State>()) {}

Atlas::~Atlas() = default;

Stamp Atlas::Glyph(Typeface typeface, char32_t letter, int pixel_size) {
  const auto [entry, is_new] = state_->Glyphs.try_emplace({typeface, letter, pixel_size});
  if (is_new) {
    const FT_Face face = fonts_.state_->Face(typeface);
    FT_Set_Pixel_Sizes(face, 0, pixel_size);
    // Light hinting moves points only vertically, which keeps the shapes close to the unscaled
    // widths used for typesetting. A failed load leaves an empty stamp that is not tried again.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0) {
      entry->second = state_->Add(fonts_.state_->Library, face->glyph->outline);
    }
  }
  return entry->second;
}

Stamp Atlas::Shape(const Ink& ink, float pixels_per_cell) {
  const std::pair key{&ink, pixels_per_cell};
  if (const auto found = state_->Shapes.find(key); found != state_->Shapes.end()) return found->second;
  const FT_Library library = fonts_.state_->Library;
  const std::vector<Contour> contours = ParsePath(ink.Path);
  Outline outline =
      ink.Width > 0 ? StrokeOf(library, contours, ink.Width, pixels_per_cell) : FillOf(contours, pixels_per_cell);
  return state_->Shapes[key] = state_->Add(library, outline.View());
}

bool Atlas::IsFull() const { return state_->Full; }

// The version counts on, because a restart from zero could repeat a number whose pixels were
// already uploaded.
void Atlas::Clear() { *state_ = {.Version = state_->Version + 1}; }

std::span<const std::uint8_t> Atlas::Pixels() const { return state_->Pixels; }

int Atlas::UsedRows() const { return std::min(state_->Rows + kPadding, kSize); }

int Atlas::Version() const { return state_->Version; }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the length: 0 for ASCII, 2 to 4 for a longer letter, 1 for a stray
    // continuation byte. E2 82 AC has three and decodes to U+20AC.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> length);
    int read = 1;
    // Stops before a byte that does not continue the letter, which is then read as a new lead: C3
    // 41 gives U+FFFD and "A".
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read)
      letter = letter << 6 | (text[i++] & 0x3f);
    letters += length == 0 || (length > 1 && length <= 4 && read == length) ? letter : U'\ufffd';
  }
  return letters;
}

}  // namespace motti::ui
