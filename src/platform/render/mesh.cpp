#include "platform/render/mesh.h"

namespace motti {

Vec3 Triangle::Normal() const {
  // Not Normalised(): the facets of a rifle's sight are smaller than what that takes for no direction.
  const Vec3 across = Cross(B - A, C - A);
  const float length = Length(across);
  return length > 0 ? across / length : kUp;
}

Bounds Mesh::Measure() const {
  if (Triangles.empty()) return {};
  Bounds bounds{Triangles[0].A, Triangles[0].A};
  for (const Triangle& triangle : Triangles) {
    for (Vec3 corner : {triangle.A, triangle.B, triangle.C}) {
      bounds.Low = glm::min(bounds.Low, corner);
      bounds.High = glm::max(bounds.High, corner);
    }
  }
  return bounds;
}

}  // namespace motti
