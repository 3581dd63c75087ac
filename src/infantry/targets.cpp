/*
 * Answers whether a target still lives by looking up its motor or control component. A null target
 * or a missing component gives false, so callers need not test first.
 */
#include "infantry/targets.h"

#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/soldier_motor.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

bool IsLiveSoldier(Ref<Object> target) {
  const Ref<SoldierMotor> body = target ? target->Get<SoldierMotor>() : nullptr;
  return body && !body->Dead;
}

bool IsLiveMan(Ref<Object> target) {
  const Ref<CavalryMotor> rider = target ? target->Get<CavalryMotor>() : nullptr;
  // A rider is judged by his own motor alone; only something without one is tested as a man on
  // foot.
  return rider ? !rider->Dead : IsLiveSoldier(target);
}

bool IsLiveVehicle(Ref<Object> target) {
  // Searches the parents too, because the target may be a mere part of the vehicle.
  const Ref<TankControl> vehicle = target ? target->GetInParents<TankControl>() : nullptr;
  return vehicle && !vehicle->Destroyed;
}

bool IsLiveVehicleOf(Side side, Object& target) {
  const Ref<TankAI> crew = target.GetInParents<TankAI>();
  return IsLiveVehicle(target) && crew && crew->Faction == side;
}

Vec3 PlaceAround(const Object& objective) {
  return objective.Position() + Vec3{random::Int(-20, 20), 0, random::Int(-20, 20)};
}

}  // namespace motti
