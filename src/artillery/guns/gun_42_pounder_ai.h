// The crew's brain of a heavy gun. It reaches farther from high ground, and fires at the marks of its side, at
// soldiers, guns and ships.
#pragma once

#include "artillery/fire_control.h"
#include "platform/core/core.h"

namespace motti {

class IroncladControl;

class Gun42PounderAI final : public FireControl {
 public:
  Ref<Gun42PounderControl> FromGun42PounderControl;
  Ref<Collider> DetectCol;
  Ref<IroncladControl> TargetIroncladControl;
  float FireRangeDefault = 600;  // metres, at sea level
  float FireRangeEffectiveMax = 0;

 private:
  void Started() override;

  AimedWeapon& Weapon() const override;
  float RoundWait() const override { return random::Float(18, 20); }
  void BeginRound() override;
  void PickTarget() override;
  bool NoteKind(Object& target, bool dead_too) override;
  bool HasValidKind() const override;
  bool IsWorthAShot(Object& target) const override;
  void AdjustBarrelElevation() override;
  void FireCannon() override;

  void FireRangeByHeightSet();
};

}  // namespace motti
