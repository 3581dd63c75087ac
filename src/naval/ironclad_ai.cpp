/*
 * Steers a warship from its shore flags in one loop, after random waits, and picks its main target
 * from the listed enemies in another, every four seconds.
 */
#include "naval/ironclad_ai.h"

#include "naval/ironclad_control.h"
#include "naval/ironclad_motor.h"

namespace motti {

void IroncladAI::Started() {
  StartLoop<&IroncladAI::NavigationTimer>();
  StartLoop<&IroncladAI::TargetingTimer>();
}

Loop IroncladAI::NavigationTimer() {
  while (true) {
    co_await Seconds(static_cast<float>(random::Int(1, 4)));
    ShipNavUpdate();
  }
}

Loop IroncladAI::TargetingTimer() {
  while (true) {
    co_await Seconds(4);
    if (!EnemyShipsNear.IsEmpty()) TargetSelection();
  }
}

void IroncladAI::ShipNavUpdate() {
  float& turn = RefIroncladMotor->TurnLeftRight;
  if (LeftCollision) {
    turn = RightCollision ? 1 : 0.8f;
  } else if (RightCollision) {
    turn = -0.8f;
  } else if (random::Chance(0.25f)) {
    turn = random::Chance(0.5f) ? 0.25f : -0.25f;
  } else {
    turn = 0;
  }
}

// The first listed ship afloat and in range wins, not the nearest, and those before it are
// dropped. With the list empty, an old target stays as long as it floats.
void IroncladAI::TargetSelection() {
  while (!EnemyShipsNear.IsEmpty()) {
    const Ref<Object> ship = EnemyShipsNear[0];
    if (IsAfloat(ship) && Distance(ship->Position(), Position()) <= TargetRemovalRange) {
      TargetMain = ship;
      TargetMainDistanceSqr = DistanceSquared(ship->Position(), Position());
      return;
    }
    EnemyShipsNear.RemoveAt(0);
  }
  if (!IsAfloat(TargetMain)) TargetMain = nullptr;
}

}  // namespace motti
