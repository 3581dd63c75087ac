// Railways and their trains, for scenes to lay:
//
//   const Railway ring = LayRailway({{0, 0, 0}, {300, 0, 0}, {300, 0, 250}, {0, 0, 250}}, Railway::kLoop);
//   PlaceTrain(ring, 100, {.Army = Side::kSoviet, .Armoured = true, .HasDriver = true});
#pragma once

#include <vector>

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class TrainEngine;

struct Railway {
  enum Form { kLoop, kLine };
  static constexpr float kPointGap = 6;  // metres, near enough

  Form Shape = kLoop;
  List<Ref<Object>> Points;
};

// Lays rails that round off the given corners, whose heights do not matter; a line begins and ends at its first and
// last, with buffer stops. It grades the terrain, which must exist, and fells the trees along the way, so lay it before
// anything is stood near it. Corners should be 100 m or more apart.
Railway LayRailway(const std::vector<Vec3>& corners, Railway::Form shape);

struct TrainMakeUp {
  Side Army = Side::kFinnish;
  bool Armoured = false;   // with a heavy gun in front
  bool HasDriver = false;  // he shuttles it about if it is the enemy's; only for a loop under 500 m across
};

// A locomotive that far along the railway, facing the way it was laid, with 35 m of cars behind it.
TrainEngine& PlaceTrain(const Railway& railway, float metres, const TrainMakeUp& make_up);

}  // namespace motti
