// An exhibit is what an object tree looks like at one moment, taken apart from its rules.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/render/model.h"

namespace motti {

class Exhibit {
 public:
  explicit Exhibit(const Model& model) : near_{{&model}}, far_{{&model}} {}
  // Of what is shown below `root`, whether or not the root itself is.
  explicit Exhibit(const Object& root) { Collect(root); }

  bool IsEmpty() const { return near_.empty(); }
  void Build(const Kit& kit, Detail detail) const;

 private:
  struct Piece {
    const Model* Look = nullptr;
    Pose Place;
    Colour Tint;
  };
  void Collect(const Object& object);

  std::vector<Piece> near_;
  std::vector<Piece> far_;
};

}  // namespace motti
