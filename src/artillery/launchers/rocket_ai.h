// The crew's brain of a rocket stand. It turns the stand to its target, but can only guess the elevation.
#pragma once

#include "artillery/fire_control.h"
#include "platform/core/core.h"

namespace motti {

class CavalryMotor;
class RocketControl;

class RocketAI final : public FireControl {
 public:
  Ref<RocketControl> FromRocketControl;
  Ref<CavalryMotor> TargetCavalryMotor;

 private:
  AimedWeapon& Weapon() const override;
  bool NoteKind(Object& target, bool dead_too) override;
  bool HasValidKind() const override;
  bool IsWorthAShot(Object& target) const override;
  void AdjustBarrelElevation() override;
  void FireCannon() override;
};

}  // namespace motti
