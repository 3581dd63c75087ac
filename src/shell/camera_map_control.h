// Keeps the map camera high above the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CameraMapControl final : public Singleton<CameraMapControl> {};

}  // namespace motti
