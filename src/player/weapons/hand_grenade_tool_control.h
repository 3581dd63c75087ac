// The player's throwing arm. Holding a grenade button builds up the force, and releasing it throws.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class HandGrenadeToolControl final : public Singleton<HandGrenadeToolControl> {
 public:
  void GrenadeButtonDown();
  void GrenadeButtonUp();
  void GrenadeButtonUpMolotov();
  void ATGrenadeButtonUp();
  void ATGrenadeSpecialButtonUp();

  const Template* GrenadePrefab(Side side) const { return BySide(side, StickGrenadeFINPrefab, RGD33GrenadeRUSPrefab); }
  const Template* ATGrenadePrefab(Side side) const {
    return BySide(side, SatchelChargeBlocksATGrenadeFINPrefab, RPG40ATGrenadeRUSPrefab);
  }

  float GrenadeThrowForce = 0;
  const Template* MolotovPrefab = nullptr;
  const Template* StickGrenadeFINPrefab = nullptr;
  const Template* RGD33GrenadeRUSPrefab = nullptr;
  const Template* SatchelChargeBlocksATGrenadeFINPrefab = nullptr;
  const Template* RPG40ATGrenadeRUSPrefab = nullptr;
  const Template* SatchelChargeATGrenadeFINPrefab = nullptr;
  Ref<Object> Grenade;  // thrown last

 private:
  Loop ThrowForceTimer();
  // With no template he only lowers his arm.
  void Throw(const Template* kind);
};

}  // namespace motti
