#include "platform/render/camera.h"

namespace motti {
namespace {

constexpr float kWidestAspect = 21.0f / 9;

}  // namespace

Ref<Camera> Camera::Front() {
  Camera* front = nullptr;
  for (Camera* camera : Running()) {
    if (camera->Behind != Backdrop::kNone && (!front || camera->Order >= front->Order)) front = camera;
  }
  return front;
}

SightLine Camera::RayThrough(Vec2 point, float aspect) const {
  const Vec3 across = Rotate(Self().Rotation(), {(point.x * 2 - 1) * aspect, 1 - point.y * 2, 0});
  if (Orthographic) return {Position() + across * OrthographicSize, Self().Forward()};
  return {Position(), Normalised(Self().Forward() + across * std::tan(Radians(FieldOfView / 2)))};
}

bool Camera::Sees(Vec3 centre, float radius) const {
  const Vec3 seen = Rotate(Inverse(Self().Rotation()), centre - Position());
  if (seen.z < NearClip - radius || seen.z > FarClip + radius) return false;
  const auto within = [&](float offset, float stretch) {
    if (Orthographic) return std::abs(offset) <= OrthographicSize * stretch + radius;
    const float slope = std::tan(Radians(FieldOfView / 2)) * stretch;
    return std::abs(offset) <= seen.z * slope + radius * std::sqrt(1 + slope * slope);
  };
  return within(seen.x, kWidestAspect) && within(seen.y, 1);
}

}  // namespace motti
