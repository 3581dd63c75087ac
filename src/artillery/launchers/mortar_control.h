// A mortar, in the field or on a ship.
#pragma once

#include "artillery/crewed_weapon.h"
#include "platform/core/core.h"

namespace motti {

class MortarAI;
class MuzzleEffects;

class MortarControl final : public CrewedWeapon {
 public:
  void FireMortar();

  Ref<MortarAI> RefMortarAI;   // may be absent
  bool CoehornMortar = false;  // the small one, whose rounds always fly their whole arc
  Ref<Object> Barrel;
  const Template* MortarProjectilePrefab = nullptr;
  Ref<Object> MortarRound;  // fired last
  Ref<MuzzleEffects> Muzzle;
  Ref<Speaker> MortarAudioSource;
};

}  // namespace motti
