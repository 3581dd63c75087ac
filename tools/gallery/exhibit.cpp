/*
 * Flattens an object tree into lists of models with their world poses, one for near and middle
 * views and one for far, and later adds the meshes of the matching list to a kit.
 */
#include "exhibit.h"

#include "platform/render/kit.h"
#include "platform/render/model_view.h"

namespace motti::gallery {

void Exhibit::Collect(const Object& object) {
  for (const auto& component : object.Components()) {
    const auto* view = dynamic_cast<const ModelView*>(component.get());
    if (!view || !view->Look || !view->IsEnabled() || view->Unlit) continue;
    const Piece piece{view->Look, object.WorldPose()};
    if (view->StandInBeyond == 0) near_.push_back(piece);
    if (!view->StandIn) far_.push_back(piece);
  }
  for (const Object* child : object.Children()) {
    // A hidden child drops out with everything below it. The object that the walk starts from is
    // not tested.
    if (child->IsShown()) Collect(*child);
  }
}

void Exhibit::Build(const Kit& kit, Detail detail) const {
  for (const auto& [look, place] : detail == Detail::kFar ? far_ : near_) {
    kit.At(place.Position, place.Rotation).Scaled(place.Scale).Add(look->MeshAt(detail));
  }
}

}  // namespace motti::gallery
