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
};

}  // namespace motti
