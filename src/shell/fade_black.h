// Fades the black image of its own object in or out.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FadeBlack final : public Component {
 public:
  // Begins the fade afresh, in the direction of FadeToBlack.
  void Reset();

  bool FadeToBlack = false;
  float FadeSpeed = 1;   // alpha a second
  float StartDelay = 0;  // seconds before the first fade
  float NewAlphaValue = 1;
  bool FadeIsDone = true;
  Colour NewColor;

 private:
  void Created() override;
  void Started() override;
  void Frame() override;
  void DelayedStart() { FadeIsDone = false; }
};

}  // namespace motti
