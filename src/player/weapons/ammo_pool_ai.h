// The bullets of all the other soldiers. The pool grows when it runs dry.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MusketProjectile;

class AmmoPoolAI final : public Singleton<AmmoPoolAI> {
 public:
  // Empty when none was ready: the caller skips that shot.
  Ref<MusketProjectile> GetRifleBullet();
  void IncreaseBulletSupply();

  const Template* RifleProjectilePrefab = nullptr;
  Ref<Object> RifleBulletsFolder;  // may be absent
  List<Ref<MusketProjectile>> RifleBulletsFired;
  List<Ref<MusketProjectile>> RifleBulletsReady;
};

}  // namespace motti
