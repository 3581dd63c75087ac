// The cameras of a battle, and which of them the player looks through.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CameraManager final : public Singleton<CameraManager> {
 public:
  Ref<Camera> CameraActive;
  Ref<Camera> CameraMain;
  Ref<Camera> CameraMap;

 private:
  void Started() override { CameraActive = CameraMain; }
};

}  // namespace motti
