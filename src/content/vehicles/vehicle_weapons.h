// Fits a land vehicle, or the armoured train, with its weapons.
#pragma once

#include "content/vehicles/vehicle_rig.h"

namespace motti {

class Gun42PounderControl;

// A vehicle that is being put together.
struct VehicleBuild {
  Object& Root;
  Object& Frame;  // on the ground under the root
  const VehicleLook& Look;
  TankControl& Control;
  TankAI& Brain;
  TankMotor& Motor;
  Ref<Object> TurretShell;  // turns with the turret, and faces the way the gun does
};

void ArmVehicle(VehicleBuild& build, const VehicleDesign& design);

// Makes `turret` a heavy gun that only the player mans.
Gun42PounderControl& AddTrainGun(Object& turret, Side army);

}  // namespace motti
