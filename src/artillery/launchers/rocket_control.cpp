/*
 * Fires the single rocket of a stand and lets the player steer it. A shot swaps the model on the
 * rail for a spawned projectile, gives it a push and hands it the shooter's details. Between
 * shots, Frame turns the stand and tilts the rail for a player who operates it, or keeps the stand
 * ahead of one who moves it.
 */
#include "artillery/launchers/rocket_control.h"

#include "artillery/launchers/rocket_ai.h"
#include "artillery/muzzle_effects.h"
#include "artillery/rounds/rocket_projectile.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"

namespace motti {

void RocketControl::FireShot(float fusetime) {
  constexpr float kCharge = 2000;
  BeginPlayerReload();
  // The model gives the launch its place and direction, so without one nothing is spawned. The
  // call to start the player's reload has been made by then all the same.
  if (!RocketPassive) return;
  const Template* kind = ProjectileType == RocketKind::kShortBurn ? RocketPrefabUnion : RocketPrefabCSA;
  Projectile = Spawn(kind, RocketPassive->Position(), RocketPassive->Rotation());
  RocketPassive->Hide();

  RocketProjectile& rocket = *Projectile->Get<RocketProjectile>();
  // The push follows the projectile's own forward axis, which it took from the model on the rail.
  rocket.ProjectileRigidbody->AddForce(Projectile->Forward() * kCharge);
  rocket.ProjectileType = ProjectileType;
  rocket.FuseTime = fusetime;
  rocket.ShotByShip = NavalGun;
  rocket.ShotByPlayer = PlayerOperating;
  Muzzle->Show();
}

FireControl& RocketControl::Brain() const { return *FromRocketAI; }

void RocketControl::Frame() {
  if (PlayerOperating) {
    const PlayerMotor& player = *PlayerMotor::Instance;
    Traverse(player.h * kFrameTime * 10);
    const Vec3 rail = BarrelObject->Angles();
    // Only the pitch changes: the yaw is kept and the roll is forced to 0. The limits are 15 both
    // up and down.
    BarrelObject->SetAngles({PitchWithin({.Up = 15, .Down = 15}, rail.x, player.v * kFrameTime * 20), rail.y, 0});
  } else if (PlayerMoving) {
    StandAheadOfPlayer();
  }
}

}  // namespace motti
