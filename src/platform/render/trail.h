// A ribbon along the way that its object has lately come. It starts afresh whenever it is switched on.
#pragma once

#include <vector>

#include "platform/core/colour.h"
#include "platform/render/staged.h"

namespace motti {

class Trail final : public Staged<Trail> {
 public:
  struct Mark {
    Vec3 Position;
    double Time;
  };

  void Clear() { marks_.clear(); }
  // Oldest first.
  std::span<const Mark> Marks() const { return marks_; }

  float Lifetime = 0.1f;     // seconds
  float StartWidth = 0.05f;  // metres, at the object
  float EndWidth = 0.02f;
  Colour StartColour;
  Colour EndColour{1, 1, 1, 0};
  bool Glows = false;

 private:
  void SwitchedOff() override;
  void Step() override;

  std::vector<Mark> marks_;
};

}  // namespace motti
