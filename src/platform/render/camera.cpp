/*
 * Works out which camera the player looks through, what sight line a point of the screen has, and
 * whether a sphere falls in view. Sees and Draws share one test, Within, and differ in how far it
 * looks. RayThrough and Within take the same slope, so picking and culling agree on the edges of
 * the view.
 */
#include "platform/render/camera.h"

#include "platform/render/terrain_view.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

constexpr float kWidestAspect = 21.0f / 9;
constexpr float kHighestFlight = 700;

float HeightAboveGround(Vec3 point) {
  for (const TerrainView* view : TerrainView::Running()) {
    const Ref<Terrain> terrain = view->Self().Get<Terrain>();
    if (terrain && terrain->Covers(point.x, point.z)) return point.y - terrain->SurfaceAt(point.x, point.z).Height;
  }
  return point.y;
}

}  // namespace

Ref<Camera> Camera::Front() { return FrontOf(Running()); }

Camera* Camera::FrontOf(std::span<Camera* const> cameras) {
  Camera* front = nullptr;
  for (Camera* camera : cameras) {
    // With equal orders the later camera in the list wins.
    if (camera->Behind != Backdrop::kNone && (!front || camera->Order >= front->Order)) front = camera;
  }
  return front;
}

SightLine Camera::RayThrough(Vec2 point, float aspect) const {
  // Offsets run from -1 to 1 upwards, and to the aspect sideways: the point (0.75, 0.5) at aspect
  // 2 gives (1, 0). An orthographic view shifts the start by this, a perspective one tilts the
  // direction.
  const Vec3 across = Rotate(Self().Rotation(), {(point.x * 2 - 1) * aspect, 1 - point.y * 2, 0});
  if (Orthographic) return {Position() + across * OrthographicSize, Self().Forward()};
  return {Position(), Normalised(Self().Forward() + across * HalfViewSlope())};
}

float Camera::HalfViewSlope() const {
  // FieldOfView can be written directly, so a change is noticed here by comparing its bits with
  // those last used.
  const auto view = std::bit_cast<std::uint32_t>(FieldOfView);
  if (view != slope_view_) {
    slope_ = SlopeOf(FieldOfView);
    slope_view_ = view;
  }
  return slope_;
}

float Camera::SlopeOf(float field_of_view) { return std::tan(Radians(field_of_view / 2)); }

bool Camera::Sees(Vec3 centre, float radius) const { return Within(centre, radius, FarClip); }

bool Camera::Draws(Vec3 centre, float radius) const {
  const float reach = ReachAt(Position());
  if (HasFog() && DistanceSquared(centre, Position()) > Squared(reach + radius)) return false;
  return Within(centre, radius, reach);
}

float Camera::ReachAt(Vec3 eye) const {
  if (!HasFog()) return FarClip;
  // With a far clip of 500, an eye 115 above the ground reaches 500 + 2.5 * 100 = 750. The gain
  // stops growing at 715.
  return FarClip + 2.5f * Clamp(HeightAboveGround(eye) - 15, 0, kHighestFlight);
}

bool Camera::Within(Vec3 centre, float radius, float far) const {
  const Vec3 seen = Rotate(Inverse(Self().Rotation()), centre - Position());
  if (seen.z < NearClip - radius || seen.z > far + radius) return false;
  const auto within = [&](float offset, float stretch) {
    if (Orthographic) return std::abs(offset) <= OrthographicSize * stretch + radius;
    const float slope = HalfViewSlope() * stretch;
    // The edge slants, so the radius is stretched to measure across the view: at slope 1, a sphere
    // of radius 1 at depth 10 counts up to an offset of about 11.41.
    return std::abs(offset) <= seen.z * slope + radius * std::sqrt(1 + slope * slope);
  };
  return within(seen.x, kWidestAspect) && within(seen.y, 1);
}

}  // namespace motti
