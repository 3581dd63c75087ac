// Keeps the map camera high above the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CameraMapControl final : public Singleton<CameraMapControl> {
 public:
  static constexpr float kHeight = 2000;

  // How much larger than drawn, for a map 500 m high, the marks on a map of that half-height are. They grow less
  // than the map does, so that they stay readable without crowding one another.
  static float MarkScale(float orthographic_size);

 private:
  void Frame() override;
};

}  // namespace motti
