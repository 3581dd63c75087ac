/*
 * Tells by its tag what has entered and lists it once among the brain's targets if it fights for
 * the enemy: a living soldier, the player, or a vehicle not yet destroyed.
 */
#include "vehicles/tanks/tank_detect.h"

#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "shell/game_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

bool FightsFor(Side side, const Object& other) {
  if (other.HasTag(tags::Soldier(side))) return !other.Get<SoldierMotor>()->Dead;
  if (other.HasTag(tags::kPlayer)) return PlayerSide() == side;
  if (!other.HasTag(tags::kTank)) return false;
  // The tagged object may be a part of the vehicle, so the control is looked up through its
  // parents.
  const TankControl& vehicle = *other.GetInParents<TankControl>();
  return vehicle.RefTankAI->Faction == side && !vehicle.Destroyed;
}

}  // namespace

// In a pulse this hears of every building, wheel and man within 150 m.
void TankDetect::Entered(Object& other) {
  TankAI& brain = *RefTankAI;
  const Side enemy = EnemyOf(brain.Faction);
  if (enemy != Side::kNone && FightsFor(enemy, other)) brain.Targets.AddOnce(other);
}

}  // namespace motti
