// The brain of every foot soldier but officers and gun crews. Every few seconds it decides whether he marches, mans a
// gun, fights or stands down, and it works his weapons.
#pragma once

#include "infantry/foot_brain.h"
#include "platform/core/core.h"

namespace motti {

class SoldierAT;

class SoldierAI final : public FootBrain {
 public:
  SoldierAI() : FootBrain(180) {}

  Ref<Object> Detector() const override;
  void BuildCampFire();
  void StopBayonetCharge();
  // Animation events of the reload.
  void MusketToLeftHand();
  void MusketToRightHand();

  Ref<SoldierAT> RefSoldierAT;  // anti-tank riflemen only
  Ref<Trigger> SoldierDetectCol;
  Ref<Object> MusicianDetect;
  bool MusicianNear = false;
  List<Ref<Object>> TargetDummies;

  float MusketReloadTime = 6;  // seconds between decisions
  // Metres.
  float MaxTargetDistance = 0;
  float GrenadeRange = 0;
  float BayonetRange = 0;

  int Grenades = 0;
  int PanzerfaustRockets = 0;
  const Template* HandGrenadeRains = nullptr;
  const Template* HandGrenadeKetchum = nullptr;
  const Template* HandGrenadePrefab(Side side) const { return BySide(side, HandGrenadeRains, HandGrenadeKetchum); }
  Ref<Object> HandGrenade;  // the last grenade thrown or rocket fired

  Ref<Object> Campfire;  // the last one he lit

 private:
  void SwitchedOn() override;
  void SwitchedOff() override;
  void Step() override;

  // Deciding.
  void StartMainTimer();
  Loop MainTimer();
  void DisableInActiveSector();
  void Decide();
  void SizeDetector(bool night);
  void DayNightChange();
  void StrategicObjectiveCheck();
  void TargetAnalysis();
  void FeelOutnumbered();
  void ChooseTarget(Ref<Object> target, float distance_squared);
  void RaycastTargetLineOfSight() override;
  void AttackTarget() override;
  void AttackTank();
  void AttackFromAfar();
  void AttackFromNear();
  bool IsKneeling() const;
  void OpenFire();
  void Charge();
  void StopAttack();
  void TargetDummyAttack();
  void RemoveTargetDummyTarget();

  // Weapons.
  void FireMusket();
  void FollowUpShot();
  void MusketReloaded();
  void ReloadSound();
  void FireAT();
  void L39ATReloaded();
  void PanzerfaustFire();
  void ThrowHandgrenade();
  Loop GrenadeReloadTimer();
  void BayonetCharge();
  void BayonetChargeWaypointUpdate();
  void BayonetChargeSoundStd();
  void SetCharging(bool charging);
  void HoldMusket(Object& hand, Vec3 local_position, Vec3 local_angles);
  void PlayShot(const Clip* clip, float pitch);
  void ShowMuzzleFlash(float seconds);
  void MusketSmokeParticleOff();
  void MusketFireParticleOff();
  void MusketSmokeCloudParticleOff();
};

}  // namespace motti
