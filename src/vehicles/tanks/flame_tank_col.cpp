/*
 * Harms whatever enters the jet, choosing the effect by the tag of the object that entered.
 */
#include "vehicles/tanks/flame_tank_col.h"

#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "player/player_stats.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

void FlameTankCol::Entered(Object& other) {
  if (tags::SideOfSoldier(other.GetTag()) != Side::kNone) {
    other.Get<SoldierMotor>()->SoldierDeath();
  } else if (other.HasTag(tags::kTank)) {
    // The part that was hit may sit below the vehicle's root, so the control is looked for among
    // its parents.
    other.GetInParents<TankControl>()->HP -= random::Float(4, 6);
  } else if (other.HasTag(tags::kPlayer)) {
    PlayerStats::Instance->Health -= random::Int(15, 31);
    PlayerStats::Instance->HealthUpdate();
  }
}

}  // namespace motti
