#include "infantry/targets.h"

#include "infantry/soldier_motor.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

bool IsLiveSoldier(Ref<Object> target) {
  const Ref<SoldierMotor> body = target ? target->Get<SoldierMotor>() : nullptr;
  return body && !body->Dead;
}

bool IsLiveVehicle(Ref<Object> target) {
  const Ref<TankControl> vehicle = target ? target->GetInParents<TankControl>() : nullptr;
  return vehicle && !vehicle->Destroyed;
}

}  // namespace motti
