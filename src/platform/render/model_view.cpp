#include "platform/render/model_view.h"

#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/quality.h"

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

// Metres to half the height of the picture at that point.
float HalfHeightAt(const Camera& camera, Vec3 point) {
  if (camera.Orthographic) return camera.OrthographicSize;
  return Distance(point, camera.Position()) * camera.HalfViewSlope();
}

}  // namespace

void ModelView::SwitchedOn() {
  Staged::SwitchedOn();
  if (Look) Look->GetBounds();
}

bool ModelView::IsSeen() const { return IsSeenBy(Camera::Running()); }

bool ModelView::IsSeenBy(std::span<Camera* const> cameras) const {
  if (!IsRunning()) return false;
  const Sphere sphere = BoundsOf(*this);
  return std::ranges::any_of(cameras, [&](const Camera* camera) {
    return camera->Layers.Has(Self().GetLayer()) && camera->Sees(sphere.Centre, sphere.Radius);
  });
}

// Every figure asks this every frame: the cameras are looked up once, and the places read of the objects themselves.
bool ModelView::IsRigSeen() const {
  const std::span<Camera* const> cameras = Camera::Running();
  const Camera* camera = Camera::FrontOf(cameras);
  if (!camera || camera->Orthographic) return false;
  const float reach = StandInBeyond * kMostFineness * 60 / camera->FieldOfView;
  return DistanceSquared(Self().Position(), camera->Self().Position()) < Squared(reach) && IsSeenBy(cameras);
}

bool ModelView::IsDrawn() const {
  if (!IsRunning() || !Look) return false;
  const Sphere sphere = BoundsOf(*this);
  const ModelView* whole = StandIn.Find();
  const float fineness = FinenessOf(Use<Quality>().Level);
  return std::ranges::any_of(Camera::Running(), [&](const Camera* camera) {
    if (!camera->Layers.Has(Self().GetLayer()) || !camera->Draws(sphere.Centre, sphere.Radius)) return false;
    // As the renderer has it at the quality in use: a rig gives way to its stand-in, and a speck is left out.
    if (whole) {
      return HalfHeightAt(*camera, whole->Position()) <= whole->StandInBeyond * fineness * std::tan(Radians(30));
    }
    return Unlit || sphere.Radius > kLeastShown * HalfHeightAt(*camera, sphere.Centre);
  });
}

void ModelView::StandInFor(const Object& rig, float distance) {
  StandInBeyond = distance;
  for (const Ref<ModelView>& part : rig.GetAllInChildren<ModelView>()) {
    if (part.Find() != this) part->StandIn = this;
  }
}

}  // namespace motti
