/*
 * Fits the common FireControl to the crew of a rocket stand. Besides the targets that the base
 * accepts, it takes riders and keeps the last one noted in TargetCavalryMotor. It lays the rail at
 * a random elevation and fires through FromRocketControl, which must be bound before Weapon or
 * FireCannon is called.
 */
#include "artillery/launchers/rocket_ai.h"

#include "artillery/launchers/rocket_control.h"
#include "infantry/cavalry/cavalry_motor.h"

namespace motti {

AimedWeapon& RocketAI::Weapon() const { return *FromRocketControl; }

// The base gets the first claim, and a rider is looked up only if it declines. A dead rider counts
// only with dead_too. A target that is turned down leaves the earlier TargetCavalryMotor in place.
bool RocketAI::NoteKind(Object& target, bool dead_too) {
  if (FireControl::NoteKind(target, dead_too)) return true;
  const Ref<CavalryMotor> rider = target.Get<CavalryMotor>();
  if (!rider || (rider->Dead && !dead_too)) return false;
  TargetCavalryMotor = rider;
  return true;
}

// The rider is tested again here because he may have died since he was noted.
bool RocketAI::HasValidKind() const {
  return FireControl::HasValidKind() || (TargetCavalryMotor && !TargetCavalryMotor->Dead);
}

bool RocketAI::IsWorthAShot(Object& target) const {
  const Ref<CavalryMotor> rider = target.Get<CavalryMotor>();
  return FireControl::IsWorthAShot(target) || (rider && !rider->Dead);
}

void RocketAI::AdjustBarrelElevation() {
  BarrelElevation = random::Float(-10, 10);
  LayBarrel(1);
}

void RocketAI::FireCannon() { FromRocketControl->FireShot(RocketControl::kFuseTime); }

}  // namespace motti
