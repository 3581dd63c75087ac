// The player's hands on the heavy weapon that he stands at, the marks that the guns of both sides fire at, and the
// barrage that he can call down.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class CrewedWeapon;
class Gun;

enum class WeaponKind { kFieldGun = 0, kHeavyGun = 1, kMortar = 2, kMachineGun = 3, kRocketStand = 4 };

class ArtilleryManager final : public Singleton<ArtilleryManager> {
 public:
  // Field guns and heavy guns.
  void OperateCannon();
  void MoveCannon();
  void MoveCannonStop();
  void ExitCannon();
  void FireCannonButtonDown();
  void FireCannon();
  void ChangeProjectile();
  // Writes what the gun is loaded with into its panel.
  void ShowProjectileType() const;
  void ArtillerySightUseOn();
  void ArtillerySightUseOff();

  // The other weapons.
  void OperateMortar();
  void ExitMortar();
  void FireMortar();
  void OperateRocket();
  void ExitRocket();
  void FireRocket();
  void OperateGatlingGun();
  void ExitGatlingGun();
  void FireGatlingGun();
  void SoldiersManMortar();

  // Whoever sets a mark then starts its expiry: the player's, the player's from the map, or that of a side's officers.
  void DelayMarkPosNull();
  void DelayMarkPosNullBarrage();
  void DelayMarkPosNullFIN();
  void DelayMarkPosNullRUS();
  // Sets the mark of that side's officers, and starts its expiry.
  void SetOfficersMark(Side side, Vec3 position);

  void RequestBarrage();
  void ShellImpact(Vec3 position);

  // Empty unless the player stands at one; the second also unless it is a field gun or a heavy gun.
  Ref<CrewedWeapon> ActiveWeapon() const;
  Ref<Gun> ActiveGun() const;
  Vec3& MarkPos(Side side) { return BySide(side, MarkPosFIN, MarkPosRUS); }
  bool& MarkPosActive(Side side) { return BySide(side, MarkPosActiveFIN, MarkPosActiveRUS); }

  Ref<Object> ActiveCannon;
  WeaponKind CannonType = WeaponKind::kFieldGun;
  float CannonFuseTimeSet = 0;

  Vec3 MarkPosFIN = kZero;
  Vec3 MarkPosRUS = kZero;
  Vec3 PlayerMarkPos = kZero;
  bool MarkPosActiveFIN = false;
  bool MarkPosActiveRUS = false;
  bool PlayerMarkPosActive = false;

  const Template* ArtilleryShellImpactPrefab = nullptr;
  Ref<Object> ArtilleryShell;  // the barrage's last
  Vec3 PositionToBeBombarded = kZero;
  int BarrageRequestDelay = 8;  // seconds
  int BarrageDuration = 40;
  float MinFireInterval = 1;
  float MaxFireInterval = 3;
  Ref<Object> BarrageMarker;

 private:
  void TakeWeapon();
  void ReleaseWeapon();
  void ReturnAboardTrain();
  void SetGunMoving(bool moving);
  void ShowSight(bool shown);
  Loop FuseSetTimer();
  void MortarReloaded();
  void RocketReloaded(Ref<Object> loaded_rocket);

  void MarkPosNull();
  void MarkPosNullFIN();
  void MarkPosNullRUS();

  void HideBarrageMarker();
  void StartBarrage();
  void StopBarrage();
  Loop BarrageTimer();
  void AreaBombardement();
};

}  // namespace motti
