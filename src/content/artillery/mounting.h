// What heavy weapons are put together from, on the ground, on a ship or on a vehicle.
#pragma once

#include "content/sounds/guns.h"
#include "platform/core/core.h"

namespace motti {

class CannonControl;
class GatlingGunControl;
class Gun42PounderControl;
class MortarControl;
class MuzzleEffects;

// Each makes `mount` a weapon with its brain, its voice, its muzzle effects and its usual round. `barrel` lies at or
// below it, and its muzzle is `length` ahead. A gun's detector is still empty: only one with a crew needs it. A gun
// sounds as `report` says, unless it shoots at airplanes.
CannonControl& AddFieldGun(Object& mount, Object& barrel, float length, const Clip& report = clips::kCannonFire);
Gun42PounderControl& AddHeavyGun(Object& mount, Object& barrel, float length,
                                 const Clip& report = clips::kHowitzerFire);
MortarControl& AddMortar(Object& mount, Object& barrel, float length);
// The barrel's parent is the part that traverses. It sees `sight` metres far.
GatlingGunControl& AddMachineGun(Object& mount, Object& barrel, float length, float sight);

MuzzleEffects& AddMuzzle(Object& barrel, float length, float scale);

}  // namespace motti
