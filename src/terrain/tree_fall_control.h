// A felled tree. It falls for three seconds, lies where it is, and goes once the player has left it well behind.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TreeFallControl final : public Component {
 public:
  Ref<Body> TreeRigidbody;
  Ref<Collider> TreeCapsuleCollider;

 private:
  void Started() override;
  void TreeStatic();
  void SelfDestruct();
};

}  // namespace motti
