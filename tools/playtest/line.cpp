/*
 * Splits a line of script into words at once, then hands them out in order through a cursor that
 * does not go back. Word and Takes move it, Takes only on a match, and ExpectEnd refuses what is
 * left. Text that does not fit ends in Fail, which names what was expected and what was found.
 */
#include "playtest/line.h"

#include <charconv>

#include "platform/core/world.h"

namespace motti::playtest {

double ToNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The end is compared to refuse "12m", of which from_chars would read the 12; "inf" and "nan" do
  // parse, so they are refused apart.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    Fail("expected a number, found \"{}\"", word);
  }
  return number;
}

Vec2 ToScreenSize(std::string_view word) {
  constexpr int kLeast = 16;
  constexpr int kMost = 8192;
  const std::size_t cross = word.find('x');
  if (cross == word.npos) Fail("expected a size such as 1280x720, found \"{}\"", word);
  const Vec2 size = glm::round(Vec2(ToNumber(word.substr(0, cross)), ToNumber(word.substr(cross + 1))));
  if (std::min(size.x, size.y) < kLeast || std::max(size.x, size.y) > kMost) {
    Fail("expected a width and a height of {} to {}, found \"{}\"", kLeast, kMost, word);
  }
  return size;
}

Line::Line(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r";
  for (std::size_t at = text.find_first_not_of(kSpaces); at != text.npos && text[at] != '#';
       at = text.find_first_not_of(kSpaces, at)) {
    const bool quoted = text[at] == '"';
    // A quoted word may hold spaces and '#', or be empty. Outside quotes a '#' ends the word and
    // the line: "Play#now" gives "Play".
    const std::size_t end = quoted ? text.find('"', ++at) : text.find_first_of(" \t\r#", at);
    if (quoted && end == text.npos) Fail("a quote is not closed");
    words_.emplace_back(text.substr(at, end - at));
    at = quoted ? end + 1 : end;
  }
}

std::string Line::Word(std::string_view what) {
  if (!HasMore()) Fail("expected {}, found the end of the line", what);
  return words_[next_++];
}

bool Line::Takes(std::string_view word) {
  if (!HasMore() || words_[next_] != word) return false;
  ++next_;
  return true;
}

int Line::Frames() {
  const float seconds = Number("seconds");
  if (seconds < 0) Fail("expected a time of 0 or more, found {}", seconds);
  // Rounds to the nearest frame, so a very short time can give 0.
  return RoundToInt(seconds * kFramesPerSecond);
}

void Line::ExpectEnd() const {
  if (HasMore()) Fail("expected the end of the line, found \"{}\"", words_[next_]);
}

}  // namespace motti::playtest
