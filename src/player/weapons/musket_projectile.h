// A small-arms bullet. It acts by the tag of the first thing it touches, and then returns to its pool.
#pragma once

#include "platform/core/core.h"

namespace motti {

class CavalryMotor;

class MusketProjectile final : public Component {
 public:
  // Start the flight time of a bullet just taken from a pool.
  void ProjectileFiredAmmoPoolPlayer();
  void ProjectileFiredAmmoPoolAI();
  // Returns it to its pool.
  void SelfDestruct();

  // Bullets pass from one shooter to another, so whoever fires one sets these afresh.
  bool ShotByPlayer = false;
  bool ShotBySoldierUnderCommand = false;
  bool ShotByPlayerRevolver = false;
  bool ShotByVaskel = false;

  bool ReadyForAmmoPool = false;  // it lies in the player's pool
  bool ReadyForAmmoPoolAI = false;
  int DistanceToTargetHit = 0;  // metres

  Ref<ModelView> Renderer;
  Ref<Trail> TrailRenderer;
  Ref<Body> ProjectileRigidbody;
  Ref<CavalryMotor> FromCavalryMotor;
};

}  // namespace motti
