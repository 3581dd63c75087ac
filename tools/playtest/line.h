// One line of a script, read word by word. Whatever is wrong with it is thrown as a Failure.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/maths.h"

namespace motti::playtest {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
  throw Failure(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

double ToNumber(std::string_view word);
// From "WxH".
Vec2 ToScreenSize(std::string_view word);

class Line {
 public:
  // Words part at spaces, but not within double quotes. # starts a comment.
  explicit Line(std::string_view text);

  bool HasMore() const { return next_ < words_.size(); }
  // `what` names the word for the complaint that it is missing.
  std::string Word(std::string_view what);
  // Reads the next word only if it is this one.
  bool Takes(std::string_view word);
  float Number(std::string_view what) { return static_cast<float>(ToNumber(Word(what))); }
  float NumberOr(float absent) { return HasMore() ? Number("") : absent; }
  // A time in seconds, as whole frames.
  int Frames();
  void ExpectEnd() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace motti::playtest
