// The player's revolver. It also fires the flare pistol's flares.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RevolverToolControl final : public Component {
 public:
  void FireRevolver();
  void StartReloadingAllShots();
  void FireFlare();
  // While it runs, he gets better at reloading by and by.
  Loop ReloadSkillGainTimer();

  // Set in Created: the second by a component marked `FlarePistol`, the first by any other.
  static inline Ref<RevolverToolControl> Instance;
  static inline Ref<RevolverToolControl> FlarePistolInstance;

  bool FlarePistol = false;
  int FlareType = 1;
  Ref<Animator> RevolverAnimator;
  const Template* BulletPrefab = nullptr;
  const Template* FlarePrefab = nullptr;
  Ref<Object> RevolverSmokeParticles;
  Ref<Object> RevolverSmokeLingerParticles;
  Ref<Object> RevolverFireParticles;

  bool ReadyToFire = true;
  int ShotsLoaded = 0;
  float ReloadTime = 0;           // seconds for a full cylinder
  float RevolverAccuracy = 2.5f;  // spread in degrees

 private:
  void Created() override;
  void Started() override;
  void Frame() override;

  void ApplySkills();
  // Where a round leaves the barrel, and which way, with its share of the spread.
  Pose DrawMuzzle() const;
  void ShowShot();
  void AllShotsReloaded();
  void RevolverReady();
  void RevolverNotReady();
  void InvokeRevolverFireParticlesOff() { RevolverFireParticles->Hide(); }
  void InvokeRevolverSmokeLingerParticlesOff() { RevolverSmokeLingerParticles->Hide(); }
};

}  // namespace motti
