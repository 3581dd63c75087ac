// The crew's brain of a CannonControl. It fires single rounds, bursts of four at airplanes or salvoes of six rockets,
// and heeds the artillery marks and the radio orders of its side.
#pragma once

#include "artillery/fire_control.h"
#include "platform/core/core.h"

namespace motti {

class TankControl;

class CannonAI final : public FireControl {
 public:
  Ref<CannonControl> FromCannonControl;
  Ref<TankControl> TargetTankControl;
  float ReloadTimeBonusAI = 0;  // seconds off the wait between rounds
  bool UsingSmokeAmmo = false;

 private:
  void Started() override;

  AimedWeapon& Weapon() const override;
  float RoundWait() const override;
  void BeginRound() override;
  void PickTarget() override;
  bool NoteKind(Object& target, bool dead_too) override;
  bool HasValidKind() const override;
  bool IsWorthAShot(Object& target) const override;
  void Engage() override;
  void AdjustBarrelElevation() override;
  void FireCannon() override;

  float WaitBonus() const;
  void AttackAirplane();
  void RocketLaunch();
};

}  // namespace motti
