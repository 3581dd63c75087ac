/*
 * Moves rifle bullets from a ready list to a fired list, and spawns ten more when the front one is
 * missing.
 */
#include "player/weapons/ammo_pool_ai.h"

#include "player/weapons/musket_projectile.h"

namespace motti {

Ref<MusketProjectile> AmmoPoolAI::GetRifleBullet() {
  // The refill serves the next call; this one still returns nothing. Missing entries go first, so
  // that a dead bullet cannot block the front.
  if (RifleBulletsReady.IsEmpty() || !RifleBulletsReady[0]) {
    RifleBulletsReady.RemoveMissing();
    IncreaseBulletSupply();
    return nullptr;
  }
  const Ref<MusketProjectile> bullet = RifleBulletsReady[0];
  RifleBulletsReady.RemoveAt(0);
  RifleBulletsFired.Add(bullet);
  return bullet;
}

void AmmoPoolAI::IncreaseBulletSupply() {
  for (int i = 0; i < 10; ++i) {
    Object& bullet = Spawn(RifleProjectilePrefab);
    bullet.Hide();
    bullet.SetParent(RifleBulletsFolder);
    RifleBulletsReady.Add(bullet.Get<MusketProjectile>());
  }
}

}  // namespace motti
