// The round of every gun, tank and airplane, the bomb and the anti-tank rifle's bullet. It acts by the tag of what it
// touches; a shell or a case shot leaves a blast where it bursts.
#pragma once

#include "artillery/rounds/munition.h"
#include "artillery/rounds/shell_type.h"
#include "platform/core/core.h"

namespace motti {

class TankControl;

class CannonProjectile final : public Munition {
 public:
  ShellType ProjectileType = ShellType::kNone;
  Ref<Object> UnitWhichFired;    // the player's tank
  bool FuseSetByPlayer = false;  // otherwise FuseTime is ignored
  bool ProjectilesExplodeOnImpact = false;
  bool AirplaneBomb = false;
  bool AirplaneMG = false;
  bool AntiAirShell40mm = false;  // it bursts in the air by itself
  bool L39LahtiAP = false;
  float Dmg = 0;  // of its last hit on a tank

  const Template* ExplosionShellDmgColPrefab = nullptr;
  const Template* ExplosionCaseShotDmgColPrefab = nullptr;
  Ref<ModelView> MeshRendererProjectile;
  Ref<Trail> TrailRendererProjectile;  // may be absent

 private:
  void Started() override;
  void Step() override;
  void Hit(const Contact& contact) override;
  void Burst() override;

  void LeaveShellBlast();
  void HitSoldier(const Object& soldier);
  void HitAirplane(const Object& airplane);
  void HitTrain(const Object& locomotive);
  void HitTargetDummy(const Object& dummy) const;
  void HitTerrain(const Object& ground);
  void HitTank(const Object& hull);
  void CreditTankHit(TankControl& tank) const;
};

}  // namespace motti
