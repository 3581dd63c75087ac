// The flare pistol's panel: pressing aims, releasing fires.
#pragma once

#include "platform/core/core.h"

namespace motti {

class FlareGunUI final : public Component {
 public:
  void FireFlareButtonDown();
  void FireFlareButtonUp();

  Ref<Object> FlareFireButton;

 private:
  void FlareButtonOn() { FlareFireButton->Show(); }
  void DelayFieldOfViewToNormal();
};

}  // namespace motti
