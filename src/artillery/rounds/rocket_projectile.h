// Every rocket, and the signal flare. A rocket leaves a shell's blast; a flare marks its place for the player's guns
// and airplanes.
#pragma once

#include "artillery/rounds/munition.h"
#include "artillery/rounds/shell_type.h"
#include "platform/core/core.h"
#include "platform/core/kept_turn.h"

namespace motti {

class FlarePistolProjectileControl;
class TankControl;

class RocketProjectile final : public Munition {
 public:
  RocketKind ProjectileType = RocketKind::kShortBurn;
  float RocketForce = 0;                 // added once a frame
  float PropulsionBurnTime = 0;          // seconds
  float Inaccuracy = 0;                  // degrees a second
  bool Nebelwerfer41Nebel = false;       // smoke: no crater and no credit
  bool PanzerschreckRPzB54Type = false;  // twice as hard on vehicles
  int FlareType = 0;
  Vec3 Wobble = kZero;  // degrees a second about its own axes

  const Template* ExplosionShellDmgColPrefab = nullptr;
  Ref<Object> RocketMeshes;
  Ref<Object> RocketFireParticles;
  Ref<FlarePistolProjectileControl> RefFlarePistolProjectileControl;
  Ref<Object> FlareAirSupportParticlesFIN;
  Ref<Object> FlareAirSupportParticlesRUS;

 private:
  void Started() override;
  void Frame() override;
  void Hit(const Contact& contact) override;
  void Burst() override;

  void FlyWithConstantThrust();
  void FlyWithShortBurn();
  void HitTank(const Object& hull);
  void CreditTankHit(TankControl& tank) const;
  void MarkForPlayer();

  KeptTurn wobble_turn_;  // a frame's, which holds until the wobble changes
};

}  // namespace motti
