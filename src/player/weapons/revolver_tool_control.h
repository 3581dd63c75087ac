// The player's revolver. It also fires the flare pistol's flares.
#pragma once

#include "platform/core/core.h"

namespace motti {

class RevolverToolControl final : public Component {
 public:
  void FireRevolver();
  void StartReloadingAllShots();
  void FireFlare();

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
};

}  // namespace motti
