// The inside of a bunker: a trigger volume that shelters the holders' men and the player, and shows him the panel.
#pragma once

#include "platform/core/core.h"

namespace motti {

class BunkerControl;

class BunkerDetect final : public Component {
 public:
  Ref<BunkerControl> RefBunkerControl;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
};

}  // namespace motti
