// What the player learns, and is told, when a round or a rocket of his strikes home.
#pragma once

#include "platform/core/core.h"

namespace motti {

class TankControl;

// By that chance, raises ground attack if he flies or tank warfare if he drives a tank. Tells whether he does either.
bool PractiseVehicleGunnery(float chance);
// The same, with experience for a blast's victim.
void CreditVehicleBlast(float chance);
void LoseReputation();

// The hit that takes its last hit points, before it has been marked as a wreck.
bool IsFatalHit(const TankControl& tank);
void ShowTankHit(const TankControl& tank);

}  // namespace motti
