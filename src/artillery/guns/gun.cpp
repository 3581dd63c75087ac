/*
 * Holds the firing and handling that guns with a barrel share. FireShot starts the player's
 * reload, sends out one round or a spread of canister balls, and shows the muzzle effect.
 * Subclasses supply handling, shell charge and wheel speed through virtual methods, which
 * FireRound and Frame call.
 */
#include "artillery/guns/gun.h"

#include "artillery/fire_control.h"
#include "artillery/muzzle_effects.h"
#include "artillery/rounds/cannon_projectile.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"
#include "vehicles/rotator_generic.h"

namespace motti {
namespace {

constexpr float kMuzzleDistance = 3;
constexpr float kRecoil = 6000;
// One entry for each ball. The index also goes into ProjectileCanister, which has room for 4, so
// the two sizes must change together.
constexpr std::array kBallDistances{3.0f, 3.25f, 3.5f, 3.5f};

float FullCharge() { return random::Float(54000, 55000); }

void SetBallistics(Body& round, float mass, float added_drag) {
  round.SetMass(mass);
  // Adds to the drag that the round already has, so it must run just once for a round.
  round.SetDrag(round.Drag() + added_drag);
}

}  // namespace

void Gun::FireShot(float fusetime) {
  BeginPlayerReload();
  if (ProjectileType == ShellType::kCanister) {
    FireCanisterBalls();
  } else {
    FireRound(fusetime);
  }
  // Only a gun in the player's hands is kicked upwards, and only if it has a body.
  if (const Ref<Body> body = Self().Get<Body>(); body && PlayerOperating) body->AddForce(Self().Up() * kRecoil);
  Muzzle->Show();
}

void Gun::FireRound(float fusetime) {
  Projectile = SpawnAtMuzzle(CannonShotPrefab);
  CannonProjectile& round = *Projectile->Get<CannonProjectile>();
  round.ProjectileType = ProjectileType;
  round.FuseTime = fusetime;
  round.FuseSetByPlayer = PlayerOperating && HasFuseSetter();
  round.ShotByShip = NavalGun;
  round.ShotByPlayer = PlayerOperating;

  Body& body = *round.ProjectileRigidbody;
  // Other kinds keep the mass and drag of their template. Mass decides the speed: a force of 54000
  // gives a mass of 5 about 1.2 times the speed it gives a mass of 6.
  if (ProjectileType == ShellType::kShell) SetBallistics(body, 5, 0.08f);
  if (ProjectileType == ShellType::kCaseShot) SetBallistics(body, 6, 0.175f);
  body.AddForce(Projectile->Forward() * (ProjectileType == ShellType::kShell ? ShellCharge() : FullCharge()));
}

void Gun::FireCanisterBalls() {
  for (std::size_t i = 0; i < kBallDistances.size(); ++i) {
    // Pitch and heading stray by up to 3 degrees. The third angle is roll, which spins the ball
    // about its path without changing its direction.
    const Vec3 scatter{random::Int(-3, 3), random::Int(-3, 3), random::Int(-30, 30)};
    Object& ball =
        Spawn(CannonCanisterShotPrefab, BarrelObject->Position() + BarrelObject->Forward() * kBallDistances[i],
              FromAngles(BarrelObject->Angles() + scatter));
    ball.Get<Body>()->AddForce(ball.Forward() * static_cast<float>(random::Int(6000, 6500)));
    ProjectileCanister[i] = ball;
  }
}

Object& Gun::SpawnAtMuzzle(const Template* round) const {
  return Spawn(round, BarrelObject->Position() + BarrelObject->Forward() * kMuzzleDistance, BarrelObject->Rotation());
}

void Gun::PlayReport() const {
  Speaker& speaker = *Brain().CannonAudioSource;
  speaker.PlayOnce(OwnOr(speaker, SoundClips::Instance->CannonFire));
}

void Gun::SetWheelsTurning(bool turning) {
  for (const Ref<RotatorGeneric> wheel : {FromRotatorGeneric, FromRotatorGeneric2}) {
    if (wheel) wheel->RotationOn = turning;
  }
}

float Gun::WheelSpeed() const { return PlayerMotor::Instance->Speed; }

void Gun::Frame() {
  if (PlayerOperating) {
    FollowSticks();
  } else if (PlayerMoving) {
    StandAheadOfPlayer();
    for (const Ref<RotatorGeneric> wheel : {FromRotatorGeneric, FromRotatorGeneric2}) {
      // Refreshed each frame because the speed follows the player's; SetWheelsTurning decides
      // whether the wheels turn at all.
      if (wheel) wheel->Speed = WheelSpeed();
    }
  }
}

void Gun::FollowSticks() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  if (player.Sailing) return;  // at the helm he holds all the ship's guns, but the stick steers
  const Handling handling = GetHandling();
  Traverse(player.h * kFrameTime * handling.Traverse);
  const Vec3 barrel = BarrelObject->LocalAngles();
  // Negated because a smaller pitch points the barrel higher: with Elevate at 20, a full positive
  // v raises it 20 degrees a second until the band stops it.
  const float pitch = PitchWithin(handling.Band, barrel.x, -player.v * kFrameTime * handling.Elevate);
  BarrelObject->SetLocalAngles({pitch, barrel.y, 0});
}

}  // namespace motti
