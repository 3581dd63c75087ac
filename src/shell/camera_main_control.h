// How far the player sees, by the quality level.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CameraMainControl final : public Singleton<CameraMainControl> {
 public:
  Ref<Camera> CameraMain;
  float FarClipPlane = 500;
  float BinocularsFarClipPlane = 1000;  // also through scopes and gun sights
  List<float> FarClipPlaneQL;           // indexed by the quality level
  List<float> BinocularsFarClipPlaneQL;

 private:
  void Created() override;
};

}  // namespace motti
