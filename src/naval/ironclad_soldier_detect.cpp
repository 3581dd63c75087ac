/*
 * Fills the AI's EnemySoldiersNear, from which the motor picks its shore target, while the ship
 * has a side and the player is not steering.
 */
#include "naval/ironclad_soldier_detect.h"

#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_control.h"

namespace motti {

void IroncladSoldierDetect::Entered(Object& other) {
  const IroncladControl& ship = *RefIroncladControl;
  // The side is tested before EnemyOf, since a ship without one has no enemy to look up.
  if (ship.PlayerSailing || ship.Faction == Side::kNone || !other.HasTag(tags::Soldier(EnemyOf(ship.Faction)))) return;
  const Ref<SoldierMotor> soldier = other.Get<SoldierMotor>();
  if (soldier && !soldier->Dead) RefIroncladAI->EnemySoldiersNear.AddOnce(other);
}

}  // namespace motti
