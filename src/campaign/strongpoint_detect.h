// The counting volume of a stronghold, on a child of its object. It lists the infantry who come and go, and opens
// the stronghold's panel for the player.
#pragma once

#include "platform/core/core.h"

namespace motti {

class StrongpointControl;

class StrongpointDetect final : public Component {
 public:
  Ref<StrongpointControl> FromStrongpointControl;

 private:
  void Entered(Object& other) override;
  void Left(Object& other) override;
  void PlayerEntered(Object& player);
  void PlayerLeft(Object& player);
  Loop WatchPlayer();
  Ref<Object>& LastEntered() const;  // of its kind
  Object& Panel() const;
};

}  // namespace motti
