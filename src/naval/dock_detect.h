// The water of a dock. It tells ships that they come and go, and opens the dock's panel to a helmsman of its side.
#pragma once

#include "platform/core/core.h"

namespace motti {

class DockControl;

class DockDetect final : public Component {
 public:
  Ref<DockControl> RefDockControl;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
