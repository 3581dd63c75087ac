/*
 * Turns the first contact with ground, tank or building into damage and a blast. Hit picks the
 * target by its tag and applies the direct damage, then ExplodeShell plays the sound, leaves a
 * short-lived blast object, shows the effects and puts the grenade to rest. GrenadeType decides
 * the strength and the effects at each step.
 */
#include "player/weapons/hand_grenade.h"

#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "common/tags.h"
#include "economy/buildings/destruction_control.h"
#include "economy/buildings/house_control.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/model_view.h"
#include "platform/terrain/terrain.h"
#include "shell/sound_clips.h"
#include "terrain/terrain_crater_manager.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

void HandGrenade::ExplodeShell() {
  // Marks and tests in one step, so that a second call leaves no second blast.
  if (std::exchange(Exploded, true)) return;
  const SoundClips& clips = *SoundClips::Instance;
  const bool bottle = GrenadeType == GrenadeKind::kMolotov;
  ShellExplosionAudioSource->PlayOnce(bottle           ? clips.Molotov
                                      : IsIncendiary() ? clips.Flames
                                                       : OwnOr(*ShellExplosionAudioSource, clips.CannonShellExplosion));
  LeaveBlast();
  ShowBurst();
  // TerrainHit comes from HitGround, which Hit runs before this. Against a tank or a building it
  // stays empty, and no trees are checked.
  if (IsIncendiary() && ShotByPlayer && TerrainHit) {
    TerrainCraterManager::Instance->CheckTreesNearFire(Position(), 4, TerrainHit);
  }

  // The grenade is not destroyed here: it is stopped where it went off and stays until the time
  // set in Started runs out.
  GrenadeRigidbody->SetKinematic(true);
  GrenadeRigidbody->Sleep();
  if (bottle) {
    for (const Ref<Object> mesh : Meshes) mesh->Hide();
  } else if (RGD33_MeshRenderer) {
    RGD33_MeshRenderer->Disable();
  }
  for (const Ref<Object> fuse : FuseParticleSystems) fuse->Hide();
}

// Also clears away a grenade that never met anything it reacts to; that one vanishes without a
// blast.
void HandGrenade::Started() { Self().DestroyAfter(15); }

void HandGrenade::Frame() { Self().Turn({50 * kFrameTime, 0, 0}); }

void HandGrenade::Hit(const Contact& contact) {
  if (Exploded) return;
  const Object& other = contact.Other;
  if (other.HasTag(tags::kTerrain) || other.HasTag(tags::kEarthWorks)) {
    HitGround(other);
  } else if (other.HasTag(tags::kTank)) {
    HitTank(other);
  } else if (other.HasTag(tags::kDestruct)) {
    HitBuilding(other);
  } else {
    // Other things, men among them, do not set it off, and it flies or rolls on.
    return;
  }
  ExplodeShell();
}

void HandGrenade::HitGround(const Object& ground) {
  TerrainHit = ground.Get<Terrain>();
  if (IsAntiTank()) TerrainCraterManager::Instance->MediumExplosion(Position(), TerrainHit);
}

void HandGrenade::HitTank(const Object& hull) const {
  TankControl& tank = *hull.GetInParents<TankControl>();
  // Charges from kBlocksCharge on take 40 to 120, stick and RGD-33 grenades 20 to 50, the rest 20
  // to 40.
  tank.HP -= IsAntiTank() ? random::Int(40, 120) : random::Int(20, IsFragmenting() ? 50 : 40);
  tank.HpUpdate();
}

void HandGrenade::HitBuilding(const Object& wall) const {
  DestructionControl& building = *wall.GetInParents<DestructionControl>();
  // A plain grenade matches no branch and leaves the building as it was. A bunker lowers the
  // damage of the first two groups, and fire needs a combustible building.
  if (IsAntiTank()) {
    building.HP -= random::Int(40, building.Bunker ? 50 : 80);
    building.UpdateHP();
  } else if (IsFragmenting()) {
    building.HP -= building.Bunker ? random::Int(2, 10) : random::Int(40, 50);
    building.UpdateHP();
  } else if (IsIncendiary() && building.Combustable) {
    if (building.HouseType) building.RefHouseControl->HouseFireStart();
    building.FireStart();
  }
}

void HandGrenade::LeaveBlast() const {
  Object& blast = Spawn(HandGrenadeDmgColPrefab, Position());
  blast.DestroyAfter(0.3f);
  // The prefab must carry a CannonShellDmgCol, since it is used here without a test.
  if (ShotByPlayer && GrenadeType != GrenadeKind::kMolotov) blast.Get<CannonShellDmgCol>()->ShotByPlayer = true;
}

void HandGrenade::ShowBurst() const {
  const Quat upwards = FromAngles(-90, 0, 0);
  if (GrenadeType != GrenadeKind::kFlameCharge) Spawn(ExplosionParticleSystem, Position()).DestroyAfter(2);
  Spawn(ExplosionSmokeLingerParticleSystem, Position(), upwards).DestroyAfter(10);
  if (IsIncendiary()) Spawn(FireParticleSystem, Position(), upwards).DestroyAfter(10);
}

}  // namespace motti
