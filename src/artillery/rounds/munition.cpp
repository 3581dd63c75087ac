/*
 * Gives rounds their common end: ExplodeShell freezes the body, switches off the collider, stops
 * the incoming sound and hands over to the derived Burst. Burst builds its result from the helpers
 * here, with LeaveBlast for the trigger that does the damage and ShowExplosion for sound and
 * effects. Flash, smoke and splash are objects of their own with their own lifetimes, while the
 * fire is a child that a timer hides again.
 */
#include "artillery/rounds/munition.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "economy/buildings/destruction_control.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/terrain/terrain.h"
#include "player/player_stats.h"
#include "shell/sound_clips.h"
#include "terrain/terrain_crater_manager.h"

namespace motti {
namespace {

constexpr float kBlastSeconds = 1;
constexpr float kFlashSeconds = 2;
constexpr float kSplashSeconds = 4;

void ShowEffect(const Template* effect, Vec3 position, float seconds) {
  if (effect) Spawn(effect, position, FromAngles(-90, 0, 0)).DestroyAfter(seconds);
}

}  // namespace

void Munition::ExplodeShell() {
  if (Exploded) return;
  // Set before Burst, so that a contact or a fuse that calls again finds the round spent and
  // leaves no second blast.
  Exploded = true;
  ProjectileRigidbody->SetKinematic(true);
  if (const Ref<Collider> collider = Self().Get<Collider>()) collider->Disable();
  if (ShellIncomingAudioSource) ShellIncomingAudioSource->Stop();
  Burst();
}

void Munition::ShowExplosion(float fire_seconds, float smoke_seconds) {
  if (ShellExplosionAudioSource) {
    ShellExplosionAudioSource->PlayOnce(OwnOr(*ShellExplosionAudioSource, SoundClips::Instance->CannonShellExplosion));
  }
  ShowEffect(ExplosionParticleSystem, Position(), kFlashSeconds);
  ShowEffect(ExplosionSmokeLingerParticleSystem, Position(), smoke_seconds);
  if (!ExplosionFireParticleSystem) return;
  ExplosionFireParticleSystem->Show();
  CallAfter<&Munition::HideFire>(fire_seconds);
}

void Munition::HideFire() { ExplosionFireParticleSystem->Hide(); }

Object& Munition::LeaveBlast(const Template* blast) {
  ExplosionDmgCol = Spawn(blast, Position());
  // The blast lives for 1 s, so the reference returned is for setting it up at once, not for
  // keeping.
  ExplosionDmgCol->DestroyAfter(kBlastSeconds);
  return *ExplosionDmgCol;
}

void Munition::DigCrater(const Object& ground, Crater size) const {
  const Ref<Terrain> terrain = ground.Get<Terrain>();
  if (!terrain) return;
  if (size == Crater::kMedium) {
    TerrainCraterManager::Instance->MediumExplosion(Position(), *terrain);
  } else {
    TerrainCraterManager::Instance->SmallExplosion(Position(), *terrain);
  }
}

bool Munition::EntersWater() {
  // Water level is height 0. UnderWater is not cleared here, so a round at -0.1 splashes once and
  // later calls return false.
  if (UnderWater || Position().y >= 0) return false;
  UnderWater = true;
  WaterSplash();
  return true;
}

void Munition::WaterSplash() const { ShowEffect(WaterSplashPrefab, AtHeight(Position(), 0), kSplashSeconds); }

Side Munition::KillSoldier(const Object& soldier) {
  // Read before SoldierDeath, so that the answer does not depend on what dying does to the tag.
  const Side side = tags::SideOfSoldier(soldier.GetTag());
  soldier.Get<SoldierMotor>()->SoldierDeath();
  return side;
}

void Munition::StrikePlayer() {
  WoundPlayer(100);
  PlayerStats::Instance->CryOut();
}

void Munition::StrikeBuilding(const Object& building) {
  // The collider that was hit may be a part of the building, so the control is looked for among
  // its parents too; without one nothing happens.
  if (const Ref<DestructionControl> destruction = building.GetInParents<DestructionControl>()) destruction->UpdateHP();
}

}  // namespace motti
