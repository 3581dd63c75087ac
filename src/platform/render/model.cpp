/*
 * Builds each mesh, and the bounds, on first request and keeps them for later calls.
 */
#include "platform/render/model.h"

#include <utility>

#include "platform/render/kit.h"

namespace motti {

Model::Model(std::string_view name, std::function<void(Kit&)> build) : Catalogued(name), build_(std::move(build)) {}

Model::~Model() = default;

const Mesh& Model::MeshAt(Detail detail) const {
  std::optional<Mesh>& mesh = meshes_[static_cast<int>(detail)];
  if (!mesh) {
    Mesh built;
    Kit kit(built, detail);
    Build(kit);
    mesh = std::move(built);
  }
  return *mesh;
}

// Asking for the bounds builds the near mesh too, even if that level is never drawn.
const Bounds& Model::GetBounds() const {
  if (!bounds_) bounds_ = MeshAt(Detail::kNear).Measure();
  return *bounds_;
}

}  // namespace motti
