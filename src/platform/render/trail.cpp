#include "platform/render/trail.h"

namespace motti {

void Trail::SwitchedOff() {
  Staged::SwitchedOff();
  Clear();
}

// Before the physics, so that a round's first mark lies at the muzzle.
void Trail::Step() {
  const double now = World::Current().Time();
  if (!marks_.empty() && marks_.back().Time == now) return;
  if (marks_.size() > 1 && now - marks_[1].Time > Lifetime + kFrameTime) marks_.erase(marks_.begin());
  marks_.push_back({Position(), now});
}

}  // namespace motti
