/*
 * Spawns six hundred bullets in a battle and checks that three hundred end up ready in the pool,
 * with no more than that added to the world.
 */
#include "content/player/rounds.h"
#include "platform/physics/body.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/musket_projectile.h"
#include "support/battle_test.h"

namespace motti {
namespace {

using BulletPool = BattleTest;

int BulletsInTheWorld() {
  int count = 0;
  World::Current().ForEachObject([&](const Object& object) { count += object.Get<MusketProjectile>() ? 1 : 0; });
  return count;
}

// Machine guns fire a fresh copy each shot; the pool takes them in, but only so many.
TEST_F(BulletPool, KeepsNoMoreThanItNeedsOfTheCopiesThatMachineGunsFire) {
  Begin();
  const int before = BulletsInTheWorld();
  for (int shot = 0; shot < 600; ++shot) {
    // The heading turns 0.6 degrees a shot, so the shots go once round the circle, the last at
    // 359.4.
    Object& bullet = Spawn(&templates::kBullet, {0, kGround + 50, 0}, FromAngles(-80, shot * 0.6f, 0));
    bullet.Get<Body>()->SetVelocity(bullet.Forward() * 800.0f);
  }
  Wait(2);
  const AmmoPoolAI& pool = *AmmoPoolAI::Instance;
  EXPECT_EQ(pool.RifleBulletsReady.Count(), 300);
  EXPECT_LE(BulletsInTheWorld(), before + 300);
  // The count alone would not show an entry that refers to nothing.
  for (const Ref<MusketProjectile>& bullet : pool.RifleBulletsReady) EXPECT_TRUE(bullet);
}

}  // namespace
}  // namespace motti
