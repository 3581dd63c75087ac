#include "platform/render/model_view.h"

#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace motti {
namespace {

// Above the finest that any quality draws with.
constexpr float kMostFineness = 3;

struct Sphere {
  Vec3 Centre;
  float Radius;
};

Sphere BoundsOf(const ModelView& view) {
  const Bounds bounds = view.Look ? view.Look->GetBounds() : Bounds();
  const Pose& pose = view.Self().WorldPose();
  return {pose.ToWorld(bounds.Centre()), Length(bounds.Size() * pose.Scale) / 2};
}

// How far off a rig is drawn in full before its stand-in takes over, through that lens.
float RigReach(const Camera& camera, float stand_in_beyond) {
  return stand_in_beyond * kMostFineness * 60 / camera.FieldOfView;
}

// Metres to half the height of the picture at that point.
float HalfHeightAt(const Camera& camera, Vec3 point) {
  if (camera.Orthographic) return camera.OrthographicSize;
  return Distance(point, camera.Position()) * std::tan(Radians(camera.FieldOfView / 2));
}

}  // namespace

bool ModelView::IsSeen() const {
  if (!IsRunning()) return false;
  const Sphere sphere = BoundsOf(*this);
  return std::ranges::any_of(Camera::Running(), [&](const Camera* camera) {
    return camera->Layers.Has(Self().GetLayer()) && camera->Sees(sphere.Centre, sphere.Radius);
  });
}

bool ModelView::IsRigSeen() const {
  const Ref<Camera> camera = Camera::Front();
  if (!camera || camera->Orthographic) return false;
  return DistanceSquared(Position(), camera->Position()) < Squared(RigReach(*camera, StandInBeyond)) && IsSeen();
}

bool ModelView::IsDrawn() const {
  if (!IsRunning() || !Look) return false;
  const Sphere sphere = BoundsOf(*this);
  // A rig and its stand-in are one figure, drawn in full up close and by the stand-in beyond.
  const ModelView* whole = StandIn && StandIn->Look ? StandIn.Find() : nullptr;
  const ModelView& figure = whole ? *whole : *this;
  const Sphere far_sphere = BoundsOf(figure);
  return std::ranges::any_of(Camera::Running(), [&](const Camera* camera) {
    if (!camera->Layers.Has(Self().GetLayer()) || !camera->Draws(sphere.Centre, sphere.Radius)) return false;
    if (Unlit) return true;
    // As the renderer gives way to the stand-in, at the finest quality.
    const bool rig_shows = whole && HalfHeightAt(*camera, whole->Position()) <=
                                        whole->StandInBeyond * kMostFineness * std::tan(Radians(30));
    const bool far_shows =
        figure.IsRunning() && far_sphere.Radius > kLeastShown * HalfHeightAt(*camera, far_sphere.Centre);
    return rig_shows || far_shows;
  });
}

void ModelView::StandInFor(const Object& rig, float distance) {
  StandInBeyond = distance;
  for (const Ref<ModelView>& part : rig.GetAllInChildren<ModelView>()) {
    if (part.Find() != this) part->StandIn = this;
  }
}

}  // namespace motti
