#include "platform/render/model_view.h"

#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace motti {

bool ModelView::IsSeen() const {
  if (!IsRunning()) return false;
  const Bounds bounds = Look ? Look->GetBounds() : Bounds();
  const Pose& pose = Self().WorldPose();
  const Vec3 centre = pose.ToWorld(bounds.Centre());
  const float radius = Length(bounds.Size() * pose.Scale) / 2;
  return std::ranges::any_of(Camera::Running(), [&](const Camera* camera) {
    return camera->Layers.Has(Self().GetLayer()) && camera->Sees(centre, radius);
  });
}

bool ModelView::IsRigSeen() const {
  constexpr float kMostFineness = 3;
  const Ref<Camera> camera = Camera::Front();
  if (!camera || camera->Orthographic) return false;
  const float reach = StandInBeyond * kMostFineness * 60 / camera->FieldOfView;
  return DistanceSquared(Position(), camera->Position()) < Squared(reach) && IsSeen();
}

void ModelView::StandInFor(const Object& rig, float distance) {
  StandInBeyond = distance;
  for (const Ref<ModelView>& part : rig.GetAllInChildren<ModelView>()) {
    if (part.Find() != this) part->StandIn = this;
  }
}

}  // namespace motti
