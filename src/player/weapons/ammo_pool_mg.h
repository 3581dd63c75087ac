// The player's bullets. The scene fills the pool, and every bullet returns to it when it is spent.
#pragma once

#include "platform/core/core.h"

namespace motti {

class MusketProjectile;

class AmmoPoolMG final : public Singleton<AmmoPoolMG> {
 public:
  List<Ref<MusketProjectile>> ProjectilesFired;
  List<Ref<MusketProjectile>> ProjectilesReady;
};

}  // namespace motti
