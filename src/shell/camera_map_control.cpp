#include "shell/camera_map_control.h"

#include "player/player_motor.h"

namespace motti {

void CameraMapControl::Frame() { Self().SetPosition(AtHeight(PlayerMotor::Instance->PlayerPos, kHeight)); }

}  // namespace motti
