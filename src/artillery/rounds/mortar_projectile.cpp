/*
 * Carries a mortar round from launch to blast. With a target set and no player behind it, two
 * timers replace the flight: the first hides the round and puts its body to sleep, the second sets
 * it above a random point near the target to fall. A contact with terrain or earthworks then sets
 * it off through ExplodeShell, which calls Burst.
 */
#include "artillery/rounds/mortar_projectile.h"

#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"
#include "player/player_motor.h"

namespace motti {
namespace {

constexpr float kLifetime = 60;
constexpr float kWithinEarshot = 800;  // a round that would land farther from the player is dropped
constexpr float kDropHeight = 100;
constexpr int kScatter = 50;

}  // namespace

void MortarProjectile::Started() {
  if (!ShotByPlayer && TargetPosSet) SimulateTrajectory();
  Self().DestroyAfter(kLifetime);
  ShellIncomingAudioSource->Play();
}

void MortarProjectile::SimulateTrajectory() {
  CallAfter<&MortarProjectile::Sleep>(2);
  // A target 500 m off on the level gives 8 + 0.04 * 500 = 28 s. The delay is at least 8 s, so
  // Sleep at 2 s comes first. Beyond 1300 m it would pass the 60 s lifetime, and the round would
  // be gone before it drops.
  CallAfter<&MortarProjectile::ActivateOverTargetArea>(8 + 0.04f * Distance(Level(Position()), TargetPos));
}

void MortarProjectile::Sleep() {
  if (DistanceSquared(TargetPos, PlayerMotor::Instance->PlayerPos) >= Squared(kWithinEarshot)) {
    Self().Destroy();
    return;
  }
  ProjectileRigidbody->Sleep();
  SetVisible(false);
  ShellIncomingAudioSource->Stop();
}

void MortarProjectile::ActivateOverTargetArea() {
  const int east = random::Int(-kScatter, kScatter);
  const int north = random::Int(-kScatter, kScatter);
  Self().SetPose(TargetPos + Vec3(east, kDropHeight, north), Facing(kDown, kForward));
  ProjectileRigidbody->WakeUp();
  SetVisible(true);
  ShellIncomingAudioSource->Play();
}

void MortarProjectile::SetVisible(bool visible) {
  Renderer->SetEnabled(visible);
  if (TrailRend) TrailRend->SetEnabled(visible);
}

void MortarProjectile::Hit(const Contact& contact) {
  if (Exploded) return;
  const bool on_terrain = contact.Other.HasTag(tags::kTerrain);
  if (on_terrain) DigCrater(contact.Other, Crater::kSmall);
  if (on_terrain || contact.Other.HasTag(tags::kEarthWorks)) ExplodeShell();
}

void MortarProjectile::Burst() {
  // Drops a pending Sleep or ActivateOverTargetArea, which would hide, move or show a round that
  // has burst. It has to come before ShowExplosion, whose own timer must survive to hide the fire.
  CancelAll();
  LeaveBlast(ExplosionMortarDmgColPrefab).Get<CannonShellDmgCol>()->ShotByPlayer = ShotByPlayer;
  ShowExplosion(0.5f);
  SetVisible(false);
}

}  // namespace motti
