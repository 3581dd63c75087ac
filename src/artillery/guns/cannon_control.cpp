/*
 * Gives each CannonKind its handling, shell charge, report and way of turning, which Gun asks for
 * through its virtual methods. A shot goes through Gun::FireShot, which calls back for ShellCharge
 * and HasFuseSetter. A rocket launcher branches off to FireRocket unless it is loaded with
 * canister.
 */
#include "artillery/guns/cannon_control.h"

#include "artillery/guns/bofors_40mm_control.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/rounds/rocket_projectile.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"

namespace motti {

void CannonControl::FireShot(float fusetime) {
  // This path never reaches Gun::FireShot, so it has to start the player's reload itself. A
  // launcher loaded with canister falls through and throws balls like the other guns.
  if (CannonType == CannonKind::kRocketLauncher && ProjectileType != ShellType::kCanister) {
    BeginPlayerReload();
    FireRocket();
    return;
  }
  Gun::FireShot(fusetime);
  if (PlayerOperating && CannonType == CannonKind::kLightAntiAircraft) RefBofors40mmControl->AmmoCycle();
}

void CannonControl::FireRocket() {
  // The choice of smoke is read from the brain even when the player fires, so a launcher needs
  // FromCannonAI in either case.
  Projectile = SpawnAtMuzzle(FromCannonAI->UsingSmokeAmmo ? Wurfgranate41NebelPrefab : CannonShotPrefab);
  RocketProjectile& rocket = *Projectile->Get<RocketProjectile>();
  rocket.ProjectileRigidbody->AddForce(Projectile->Forward() * random::Float(9000, 10000));
  rocket.ShotByPlayer = PlayerOperating && ProjectileType != ShellType::kCanister;
}

FireControl& CannonControl::Brain() const { return *FromCannonAI; }

void CannonControl::PlayReport() const {
  if (!IsAntiAircraft()) return Gun::PlayReport();
  FromCannonAI->CannonAudioSource->PlayOnce(SoundClips::Instance->Bofors40mmFire);
}

Gun::Handling CannonControl::GetHandling() const {
  if (IsAntiAircraft()) return {.Traverse = 25, .Elevate = 35, .Band = {.Up = 45, .Down = 10}};
  return {.Traverse = 10, .Elevate = 20, .Band = {.Up = 15, .Down = 15}};
}

float CannonControl::ShellCharge() const {
  // Gun uses this charge for kShell alone; other rounds leave with its own full charge.
  if (CannonType == CannonKind::kLightAntiAircraft) return random::Float(54000, 55000);
  if (CannonType == CannonKind::kHeavyAntiAircraft) return random::Float(32000, 35000);
  return random::Float(49000, 50000);
}

float CannonControl::WheelSpeed() const {
  // Backing off with the stick turns the wheels the other way; a centred stick counts as forward.
  return PlayerMotor::Instance->v < 0 ? -Gun::WheelSpeed() : Gun::WheelSpeed();
}

// The rocket launcher stays as it was placed.
void CannonControl::TurnTo(const Object& target) {
  if (CannonType == CannonKind::kHeavyAntiAircraft) {
    // The aim falls 20 to 60 m ahead of the target along its own heading, however far off it is.
    // Only the top of the gun turns, not the carriage.
    const Vec3 lead = target.Position() + target.Forward() * random::Float(20, 60);
    HorizRotator->FaceAlong(Level(lead - Position()));
  } else if (CannonType != CannonKind::kRocketLauncher) {
    Gun::TurnTo(target);
  }
}

}  // namespace motti
