// A machine gun, on a carriage or on a vehicle. It needs a gunner or a turret to look for targets.
#pragma once

#include "artillery/crewed_weapon.h"
#include "platform/core/core.h"

namespace motti {

class GatlingGunAI;
class RotatorGeneric;

class GatlingGunControl final : public CrewedWeapon {
 public:
  void OpenFire();
  void HoldFire();
  void FireGatlingGunProjectile();
  void SetColliderOff();
  bool IsOnPlayersVehicle() const;

  Ref<GatlingGunAI> RefGatlingGunAI;
  Ref<Object> BarrelObject;
  Ref<Object> BarrelHorizAimObject;  // carries the barrel, and rests at a local heading of 180
  bool SkiType = false;
  Ref<Object> Projectile;  // fired last, taken from the soldiers' pool of bullets
  Ref<Object> SmokeParticles;
  Ref<Object> FireParticles;
  Ref<RotatorGeneric> RefRotatorGenericWheelL;  // both may be absent
  Ref<RotatorGeneric> RefRotatorGenericWheelR;
  Ref<Object> Hammer;
  int FrameCounter = 0;  // since the last pulse of the detector
  bool MountedOnVehicle = false;
  bool MountedOnTurretInVehicle = false;
  bool RearGunInTurret = false;
  Ref<Object> Turret;

 private:
  void Frame() override;
  void PulseDetector();
  void FaceTarget();
  void FollowSticks();
  void GunHorizontalUpdate(float stick);
  void BarrelHorizontalUpdate(float stick);
  void BarrelVerticalUpdate(float stick);
  void SetWheels(bool turning, float speed);
  void ShowFiring(bool firing);
  Loop FireTimer();
  void Recoil();
};

}  // namespace motti
