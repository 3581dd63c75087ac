/*
 * Lets a felled tree fall by physics, then freezes it and in the end removes it.
 */
#include "terrain/tree_fall_control.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "player/player_motor.h"

namespace motti {

void TreeFallControl::Started() {
  CallAfter<&TreeFallControl::TreeStatic>(3);
  CallAfter<&TreeFallControl::SelfDestruct>(60);
}

void TreeFallControl::TreeStatic() {
  // A kinematic body no longer answers to forces, so the tree stays put even though its collider
  // goes next.
  TreeRigidbody->SetKinematic(true);
  TreeCapsuleCollider->Disable();
}

void TreeFallControl::SelfDestruct() {
  // Tested first after 60 seconds and then every 20, so a tree does not vanish while the player is
  // within 100 m.
  if (Distance(Position(), PlayerMotor::Instance->PlayerPos) > 100) {
    Self().Destroy();
  } else {
    CallAfter<&TreeFallControl::SelfDestruct>(20);
  }
}

}  // namespace motti
