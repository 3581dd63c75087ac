// A clip is a named sound of the content. Its recipe runs at build time, when the baker fills the sound bank.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/catalogue.h"

namespace motti {

class Studio;
class Wave;

// Every clip is one channel of this many samples a second.
inline constexpr int kSampleRate = 22050;

class Clip final : public Catalogued<Clip> {
 public:
  using Recipe = Wave (*)(Studio&);
  // A loop's recipe promises that its end runs into its beginning.
  enum class Kind : std::uint8_t { kOnce, kLoop };

  Clip(std::string_view name, Recipe recipe, Kind kind = Kind::kOnce)
      : Catalogued(name), recipe_(recipe), kind_(kind) {}

  bool IsLoop() const { return kind_ == Kind::kLoop; }
  // In seconds, at a pitch of 1.
  float Length() const;

 private:
  Recipe recipe_;
  Kind kind_;
};

}  // namespace motti
