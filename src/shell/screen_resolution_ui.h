// Scales a canvas by the width of a narrow screen, and by the height of a wide one.
#pragma once

#include "platform/core/core.h"

namespace motti {

class Canvas;

class ScreenResolutionUI final : public Component {
 public:
  void Fit();

  Ref<Canvas> canvascaler;
  float ResolutionRatio = 0;

 private:
  // A window can be resized at any time.
  void Created() override { Fit(); }
  void Frame() override { Fit(); }
};

}  // namespace motti
