// Keeps the map camera high above the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CameraMapControl final : public Singleton<CameraMapControl> {
 public:
  static constexpr float kHeight = 2000;

 private:
  void Frame() override;
};

}  // namespace motti
