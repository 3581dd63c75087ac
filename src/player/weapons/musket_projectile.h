// A small-arms bullet. It acts by the tag of the first thing it touches, and then returns to its pool.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class MusketProjectile final : public Component {
 public:
  // Start the flight time of a bullet just taken from a pool.
  void ProjectileFiredAmmoPoolPlayer();
  void ProjectileFiredAmmoPoolAI();
  // Sends it off along `rotation` with one push.
  void Launch(Side shooter, Vec3 position, Quat rotation, float force);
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

 private:
  void Started() override;
  void Hit(const Contact& contact) override;
  void SelfDestructAfter(float seconds);
  void HitSoldier(Object& man, Side side);
  void CreditPlayer(const Object& man, Side side, bool officer);
  void ApplyRangeRule(const Object& man);
  void HitPlayer() const;
  void HitReindeer(const Object& animal) const;
  void HitHorse(const Object& animal) const;
  void HitTargetDummy(const Object& dummy) const;
};

}  // namespace motti
