// The templates of falling and burning trees, and the trees that soldiers have claimed for cutting.
#pragma once

#include "platform/core/core.h"
#include "platform/terrain/terrain.h"

namespace motti {

// A terrain's tree kinds, by index.
enum TreeSpecies { kPine = 0, kTallPine = 1, kBirch = 2 };

class TreeManager final : public Singleton<TreeManager> {
 public:
  // Null for a kind that has none.
  const Template* FallingTree(int kind) const {
    return kind == kPine       ? PineTreeFall
           : kind == kTallPine ? PineTreeTallFall
           : kind == kBirch    ? BirchTreeFall
                               : nullptr;
  }

  List<Tree> TreesBeeingCut;
  const Template* PineTreeFall = nullptr;
  const Template* PineTreeTallFall = nullptr;
  const Template* BirchTreeFall = nullptr;
  const Template* TreeFirePine = nullptr;  // for every kind
};

}  // namespace motti
