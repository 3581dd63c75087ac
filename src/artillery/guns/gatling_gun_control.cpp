/*
 * Each frame the gun follows the player's sticks, rolls ahead of him, or pulses its detector and
 * faces the brain's TargetMain. The brain calls OpenFire and HoldFire, which start and stop the
 * loop that shoots. A shot takes its bullet from the shared pool, so nothing is spawned here.
 */
#include "artillery/guns/gatling_gun_control.h"

#include "artillery/guns/gatling_gun_ai.h"
#include "common/layers.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/musket_projectile.h"
#include "shell/sound_clips.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

constexpr int kFramesBetweenPulses = 90;
constexpr int kPulseFrames = 2;
constexpr int kFramesBetweenAims = 4;  // on a moving vehicle
constexpr float kShotInterval = 0.25f;
constexpr float kCharge = 2000;
constexpr float kChestHeight = 1.2f;
constexpr float kLeftStop = 165;
constexpr float kRightStop = 195;
constexpr float kAimSpeed = 20;  // degrees a second

}  // namespace

void GatlingGunControl::Frame() {
  // The order matters: the player's hold on the gun comes before his pushing it, and both come
  // before the crew. With neither gunner nor turret the detector is left alone.
  if (PlayerOperating) {
    FollowSticks();
  } else if (PlayerMoving) {
    StandAheadOfPlayer();
  } else if (CrewGunner || Turret) {
    PulseDetector();
  }
}

bool GatlingGunControl::IsOnPlayersVehicle() const {
  const Ref<TankControl> vehicle = RefGatlingGunAI->RefTankControl;
  // A gun on the ground never counts, whatever RefTankControl holds.
  return MountedOnVehicle && vehicle && vehicle->RefTankMotor->PlayerDriving;
}

void GatlingGunControl::PulseDetector() {
  // The detector is shown at count 0, hidden at count 2, and the count returns to 0 at 90. Hiding
  // comes before the return below, so a pulse still open when the player takes the wheel is closed
  // all the same.
  if (++FrameCounter == kPulseFrames) SetColliderOff();
  if (FrameCounter >= kFramesBetweenPulses) FrameCounter = 0;
  if (IsOnPlayersVehicle()) return;
  if (FrameCounter == 0) RefGatlingGunAI->Detection->Show();
  // A gun on the ground is laid once in 90 frames, but one on a vehicle at counts 0, 4, 8 and so
  // on, since its mount may move under it.
  if (FrameCounter == 0 || (MountedOnVehicle && FrameCounter % kFramesBetweenAims == 0)) FaceTarget();
}

void GatlingGunControl::SetColliderOff() { RefGatlingGunAI->Detection->Hide(); }

void GatlingGunControl::FaceTarget() {
  if (const Ref<Object> target = RefGatlingGunAI->TargetMain)
    BarrelObject->Face(target->Position() + kUp * kChestHeight);
}

// Pushed against a stop of its mount, the whole carriage turns.
void GatlingGunControl::FollowSticks() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  const float heading = BarrelHorizAimObject->LocalAngles().y;
  // The barrel swings freely from 165 to 195. At 164 a stick of -1 turns the carriage, while a
  // stick of 1 brings the barrel back towards the middle.
  if ((heading < kLeftStop && player.h <= 0) || (heading > kRightStop && player.h >= 0)) {
    GunHorizontalUpdate(player.h);
  } else {
    BarrelHorizontalUpdate(player.h);
  }
  BarrelVerticalUpdate(player.v);
}

void GatlingGunControl::GunHorizontalUpdate(float stick) {
  // With SkiType set, the carriage turns twice as fast for the same stick.
  Traverse(stick * kFrameTime * (SkiType ? 8 : 4));
  SetWheels(true, stick);
}

void GatlingGunControl::BarrelHorizontalUpdate(float stick) {
  BarrelHorizAimObject->Turn({0, stick * kFrameTime * kAimSpeed, 0});
  // The carriage stands still while only the barrel swings, so the wheels are stopped.
  SetWheels(false, 0);
}

void GatlingGunControl::BarrelVerticalUpdate(float stick) {
  const float pitch = BarrelObject->LocalAngles().x;
  // The stick is not negated here as it is in Gun::FollowSticks, so a positive v adds to the pitch
  // and lowers the barrel.
  BarrelObject->SetLocalAngles({PitchWithin({.Up = 10, .Down = 10}, pitch, stick * kFrameTime * kAimSpeed), 0, 0});
}

void GatlingGunControl::SetWheels(bool turning, float speed) {
  for (const Ref<RotatorGeneric> wheel : {RefRotatorGenericWheelL, RefRotatorGenericWheelR}) {
    if (!wheel) continue;
    wheel->RotationOn = turning;
    wheel->Speed = speed;
  }
}

void GatlingGunControl::OpenFire() {
  ShowFiring(true);
  RestartLoop<&GatlingGunControl::FireTimer>();
  if (const Ref<Speaker> speaker = RefGatlingGunAI->GatlingAudioSource) speaker->Play();
}

void GatlingGunControl::HoldFire() {
  ShowFiring(false);
  StopLoop<&GatlingGunControl::FireTimer>();
  if (const Ref<Speaker> speaker = RefGatlingGunAI->GatlingAudioSource) speaker->Stop();
}

void GatlingGunControl::ShowFiring(bool firing) {
  SmokeParticles->SetShown(firing);
  FireParticles->SetShown(firing);
  if (Hammer) Hammer->SetLocalAngles({0, -90, firing ? 60 : 90});
}

Loop GatlingGunControl::FireTimer() {
  while (true) {
    // The wait comes first, so the first bullet leaves a quarter of a second after OpenFire. The
    // loop has no end of its own; HoldFire has to stop it.
    co_await Seconds(kShotInterval);
    FireGatlingGunProjectile();
  }
}

void GatlingGunControl::FireGatlingGunProjectile() {
  // Comes before the launch, so the kick already shows in the direction of this bullet.
  Recoil();
  if (const Ref<Speaker> speaker = RefGatlingGunAI->GatlingAudioSource) {
    speaker->Pitch = random::Float(0.98f, 1);
    speaker->PlayOnce(SoundClips::Instance->Maxim4xBurst);
  }
  // Four shots a second for a whole battle: the bullets come from the soldiers' pool and go back to it.
  const Ref<MusketProjectile> bullet = AmmoPoolAI::Instance->GetRifleBullet();
  // With the pool empty the gun still kicks and sounds, but no bullet flies and Projectile keeps
  // the one before.
  if (!bullet) return;
  Projectile = bullet->Self();
  // A pooled bullet may have been used by another shooter, so both flags are cleared before it is
  // launched.
  bullet->ShotBySoldierUnderCommand = false;
  bullet->ShotByVaskel = false;
  bullet->ProjectileFiredAmmoPoolAI();
  bullet->Launch(Faction, BarrelObject->Position() + BarrelObject->Forward(), BarrelObject->Rotation(), kCharge);
  if (PlayerOperating) Projectile->SetLayer(layers::kPlayersBullets);
}

void GatlingGunControl::Recoil() {
  BarrelHorizAimObject->Turn({0, random::Float(-0.5f, 0.5f) * kFrameTime * 10, 0});
  // The range leans to the negative side, which is up, so the barrel tends to climb during a
  // burst.
  BarrelObject->Turn({random::Float(-1, 0.5f) * kFrameTime * 20, 0, 0});
}

}  // namespace motti
