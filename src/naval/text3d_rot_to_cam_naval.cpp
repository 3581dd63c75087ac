#include "naval/text3d_rot_to_cam_naval.h"

#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"

namespace motti {

float TurnToViewer(Object& label) {
  const CameraManager& cameras = *CameraManager::Instance;
  const Camera& viewer = cameras.CameraActive ? *cameras.CameraActive : *cameras.CameraMain;
  const Vec3 away = Level(label.Position() - viewer.Position());
  label.FaceAlong(away);
  return Length(away);
}

void Text3dRotToCamNaval::Started() { StartLoop<&Text3dRotToCamNaval::MainTimer>(); }

Loop Text3dRotToCamNaval::MainTimer() {
  while (true) {
    RangeToPlayer = RoundToInt(Distance(Position(), PlayerMotor::Instance->Position()));
    if (OrderMarkerType) Self().Get<Sign>()->SetText(fmt::format(">{}<", RangeToPlayer));
    const float scale = TurnToViewer(Self()) * (OrderMarker ? 0.07f : 0.35f);
    Self().SetLocalScale({scale, scale, 1});
    co_await Seconds(1);
  }
}

}  // namespace motti
