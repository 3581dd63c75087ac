// Makes a sheet of water swell and its ripples sway, three seconds each way.
#pragma once

#include "platform/core/core.h"

namespace motti {

class WaterView;

class WaterTextureAnim final : public Component {
 public:
  Ref<WaterView> WaterMaterial;
  float WaterHeight = 0;  // it sinks 0.3 m from here
  float startoffset = 0;
  float startscale = 20;
  float ScaleRate = 0.1f;
  bool Reverse = false;  // rising
  float ReverseTimer = 0;

 private:
  void Started() override;
  void Frame() override;
};

}  // namespace motti
