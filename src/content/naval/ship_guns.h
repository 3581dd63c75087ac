// A ship's armament.
#pragma once

#include "content/naval/ship_plans.h"

namespace motti {

class IroncladControl;
class Object;

// Mounts the guns of the plan under `deck`, and enters them in the ship's batteries.
void ArmShip(IroncladControl& ship, Object& deck, const ShipPlan& plan);

}  // namespace motti
