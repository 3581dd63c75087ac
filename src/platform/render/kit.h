#pragma once

#include "platform/render/model.h"

namespace motti {

class Kit {
 public:
  Kit(Mesh& mesh, Detail) : mesh_(&mesh) {}
  void Face(Vec3 a, Vec3 b, Vec3 c, Colour colour) const { mesh_->Triangles.push_back({a, b, c, colour}); }

 private:
  Mesh* mesh_;
};

}  // namespace motti
