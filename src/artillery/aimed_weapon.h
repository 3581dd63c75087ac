// A gun or a rocket stand: a weapon that a FireControl lays on a target and fires.
#pragma once

#include "artillery/crewed_weapon.h"
#include "platform/core/core.h"

namespace motti {

class FireControl;
class MuzzleEffects;

enum class GunOpmode { kIdle = 0, kAttack = 1 };

class AimedWeapon : public CrewedWeapon {
 public:
  virtual void FireShot(float fusetime) = 0;
  // Turns it to its brain's target, provided that it has a crew and is attacking.
  void Aim();
  virtual FireControl& Brain() const = 0;

  bool PlayerReloaded = true;
  bool NavalGun = false;
  bool Destroyed = false;
  GunOpmode Opmode = GunOpmode::kIdle;
  Ref<Object> BarrelObject;
  Ref<Object> Projectile;  // fired last
  Ref<MuzzleEffects> Muzzle;

 protected:
  virtual void TurnTo(const Object& target);
  void BeginPlayerReload();
};

}  // namespace motti
