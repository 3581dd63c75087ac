/*
 * Follows the player from a fixed height each frame and gives the scale for map marks.
 */
#include "shell/camera_map_control.h"

#include <algorithm>
#include <cmath>

#include "player/player_motor.h"

namespace motti {

// A half-height of 1200 gives 2.4 to the power 0.6, about 1.69. Sizes below 1 count as 1.
float CameraMapControl::MarkScale(float orthographic_size) {
  return std::pow(std::max(orthographic_size, 1.0f) / 500, 0.6f);
}

void CameraMapControl::Frame() { Self().SetPosition(AtHeight(PlayerMotor::Instance->PlayerPos, kHeight)); }

}  // namespace motti
