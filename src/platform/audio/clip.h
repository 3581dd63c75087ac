// A clip is a named sound of the content. Its recipe runs at build time, when the baker fills the sound bank.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/catalogue.h"

namespace motti {

class Studio;
class Wave;

// Every clip is one channel of this many samples a second.
inline constexpr int kSampleRate = 22050;
using Samples = std::vector<std::int16_t>;

class Clip final : public Catalogued<Clip> {
 public:
  using Recipe = std::function<Wave(Studio&)>;

  Clip(std::string_view name, Recipe recipe);
  // A loop's recipe promises that its end runs into its beginning.
  static Clip Loop(std::string_view name, Recipe recipe);
  // A stand-in for several takes of one line, never baked nor listed: a speaker that plays it once plays one of
  // them, drawn afresh every time.
  explicit Clip(std::vector<const Clip*> takes);
  ~Clip();

  // Empty unless it is a stand-in.
  std::span<const Clip* const> Takes() const { return takes_; }
  bool IsLoop() const { return loops_; }
  // In seconds, at a pitch of 1.
  float Length() const;
  // From the bank. A clip that it lacks, such as a test's own, is made on the spot.
  Samples Load() const;
  Samples Make(Studio& studio) const;

 private:
  Clip(std::string_view name, Recipe recipe, bool loops);

  Recipe recipe_;
  std::vector<const Clip*> takes_;
  bool loops_;
  mutable float length_ = 0;  // looked up when first needed
};

}  // namespace motti
