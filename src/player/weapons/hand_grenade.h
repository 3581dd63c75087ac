// A thrown grenade, bottle or charge. It goes off when it meets ground, earthworks, a tank or a building.
#pragma once

#include "platform/core/core.h"

namespace motti {

// The order carries meaning: IsAntiTank takes every kind from kBlocksCharge on, so a kind added at
// the end counts as anti-tank.
enum class GrenadeKind {
  kPlain = 0,
  kStick = 1,
  kRgd33 = 2,
  kMolotov = 3,
  kFlameCharge = 4,
  kBlocksCharge = 5,
  kSatchelCharge = 6,
  kRpg40 = 7,
};

class HandGrenade final : public Component {
 public:
  void ExplodeShell();

  GrenadeKind GrenadeType = GrenadeKind::kPlain;
  // Stays false unless the thrower sets it after the spawn. Tree fires and the credit passed to
  // the blast depend on it.
  bool ShotByPlayer = false;
  // Set by the first explosion and not cleared again, so a grenade goes off once.
  bool Exploded = false;
  // Filled when the grenade strikes ground or earthworks, before the explosion reads it.
  Ref<Terrain> TerrainHit;

  Ref<Body> GrenadeRigidbody;
  const Template* ExplosionParticleSystem = nullptr;
  const Template* ExplosionSmokeLingerParticleSystem = nullptr;
  const Template* FireParticleSystem = nullptr;
  const Template* HandGrenadeDmgColPrefab = nullptr;
  Ref<ModelView> RGD33_MeshRenderer;  // may be absent
  List<Ref<Object>> Meshes;           // of a bottle
  List<Ref<Object>> FuseParticleSystems;
  Ref<Speaker> ShellExplosionAudioSource;

 private:
  void Started() override;
  void Frame() override;
  void Hit(const Contact& contact) override;

  // kPlain belongs to none of these three groups and gets the fallback values.
  bool IsFragmenting() const { return GrenadeType == GrenadeKind::kStick || GrenadeType == GrenadeKind::kRgd33; }
  bool IsIncendiary() const { return GrenadeType == GrenadeKind::kMolotov || GrenadeType == GrenadeKind::kFlameCharge; }
  bool IsAntiTank() const { return GrenadeType >= GrenadeKind::kBlocksCharge; }

  void HitGround(const Object& ground);
  void HitTank(const Object& hull) const;
  void HitBuilding(const Object& wall) const;
  void LeaveBlast() const;
  void ShowBurst() const;
};

}  // namespace motti
