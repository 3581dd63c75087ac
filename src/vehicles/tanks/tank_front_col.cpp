/*
 * Kills a soldier who enters, whichever side his tag names; other objects pass unharmed.
 */
#include "vehicles/tanks/tank_front_col.h"

#include "common/tags.h"
#include "infantry/soldier_motor.h"

namespace motti {

void TankFrontCol::Entered(Object& other) {
  if (tags::SideOfSoldier(other.GetTag()) != Side::kNone) other.Get<SoldierMotor>()->SoldierDeath();
}

}  // namespace motti
