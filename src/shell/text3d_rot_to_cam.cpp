/*
 * Step faces the label along the line from the active camera and scales it by distance. The range
 * it writes on order markers comes from a loop that measures once a second, so it may lag
 * slightly.
 */
#include "shell/text3d_rot_to_cam.h"

#include "platform/render/camera.h"
#include "platform/render/sign.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"

namespace motti {

void Text3dRotToCam::SwitchedOn() {
  DisplayText = Self().Get<Sign>();
  RestartLoop<&Text3dRotToCam::MainTimer>();
}

void Text3dRotToCam::Step() {
  if (OrderMarkerType) DisplayText->SetText(fmt::format(">{}<", RangeToPlayer));
  const Ref<Camera> camera = CameraManager::Instance->CameraActive;
  if (!camera) return;
  const Vec3 away = Position() - camera->Position();
  // At 100 units the scale is 7.5; nearer than about 13 it stays at 1.
  const float scale = Clamp(Length(away) * 0.075f, 1, 500);
  Self().FaceAlong(away);
  Self().SetLocalScale({scale, scale, 1});
}

Loop Text3dRotToCam::MainTimer() {
  while (true) {
    co_await Seconds(1);
    SetRangeToPlayer();
  }
}

void Text3dRotToCam::SetRangeToPlayer() {
  RangeToPlayer = RoundToInt(Distance(Position(), PlayerMotor::Instance->Position()));
}

}  // namespace motti
