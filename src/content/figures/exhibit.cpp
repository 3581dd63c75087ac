/*
 * Copies what an object tree shows into a near and a far list, then draws the one that fits the
 * detail. Poses and tints are fixed at collection, but models are only pointed to and must outlive
 * it.
 */
#include "content/figures/exhibit.h"

#include "platform/render/kit.h"
#include "platform/render/model_view.h"

namespace motti {

void Exhibit::Collect(const Object& object) {
  for (const auto& component : object.Components()) {
    const auto* view = dynamic_cast<const ModelView*>(component.get());
    if (!view || !view->Look || !view->IsEnabled() || view->Unlit) continue;
    const Piece piece{view->Look, object.WorldPose(), view->Tint};
    if (view->StandInBeyond == 0) near_.push_back(piece);
    if (!view->StandIn) far_.push_back(piece);
  }
  for (const Object* child : object.Children()) {
    if (child->IsShown()) Collect(*child);
  }
}

void Exhibit::Build(const Kit& kit, Detail detail) const {
  for (const auto& [look, place, tint] : detail == Detail::kFar ? far_ : near_) {
    Mesh mesh = look->MeshAt(detail);
    for (Triangle& face : mesh.Triangles) {
      // Tints go into the mesh copy, leaving the model unchanged.
      if (face.Finish != Finish::kTinted) continue;
      face.Colour = {face.Colour.R * tint.R, face.Colour.G * tint.G, face.Colour.B * tint.B};
    }
    kit.At(place.Position, place.Rotation).Scaled(place.Scale).Add(mesh);
  }
}

}  // namespace motti
