// Something that soldiers say, in several takes: each is a clip of its own, with its own words and its own man.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/clip.h"

namespace motti {

class Phrase {
 public:
  enum class Manner { kMuttered, kSpoken, kShouted };
  // The words of one take, and how long it lasts. A man's lines pace what he does, so the length belongs to the
  // rules and not to the synthesiser: what it says is cut or padded to this, and a game without the sound bank plays
  // silence as long. The lengths are those of the baked takes, to the sample; a new take's 0 keeps what the
  // synthesiser says, and the sound tests then name its length.
  struct Line {
    std::string_view Text;
    float Seconds;
  };

  // The takes are named after the phrase and numbered from 1. The language is eSpeak NG's name for it.
  Phrase(std::string_view name, std::string_view language, Manner manner, std::initializer_list<Line> takes);
  // For wordless cries, which differ by the studio's chance.
  Phrase(std::string_view name, int count, const Clip::Recipe& recipe);
  ~Phrase();

  const std::deque<Clip>& Takes() const { return takes_; }
  // Plays one take or another, for a line that the rules name as one clip.
  const Clip& Any() const { return *any_; }

 private:
  void AddTake(std::string_view name, Clip::Recipe recipe);
  void ListTakes();

  std::deque<std::string> names_;  // a clip only borrows its name
  std::deque<Clip> takes_;
  std::optional<Clip> any_;
};

}  // namespace motti
