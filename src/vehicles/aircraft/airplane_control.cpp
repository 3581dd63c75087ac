/*
 * Keeps one airplane's condition, fires its weapons and offers it to a player who stands near.
 * Started fills health and ammunition and starts a two-second loop that looks for the player.
 * Damage takes effect through UpdateHP; both it and Crash lead to PlaneDestroyed, which counts the
 * loss once and leaves a wreck for DestroyAirplane to remove. Player and pilot share the firing
 * methods, where PilotAI brings in the pilot's cooldown and PlayerInPlane marks the shots as the
 * player's. Bursts, bomb arming and resupply are delayed calls, which work on the state they find
 * when they fall due.
 */
#include "vehicles/aircraft/airplane_control.h"

#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/rocket_projectile.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "shell/war_manager.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_motor.h"
#include "vehicles/aircraft/airplane_ui.h"

namespace motti {
namespace {

constexpr float kDamagedBelow = 40;
constexpr float kDamageForCredit = 50;
constexpr float kWreckSeconds = 30;
constexpr float kSurvivableSpeed = 45;
constexpr float kBoardingRange = 8;
constexpr int kShotsPerBurst = 7;
constexpr float kShotInterval = 0.125f;
constexpr int kFighterBombs = 2;
constexpr int kBomberBombs = 6;
constexpr float kResupplySeconds = 12;
constexpr Vec3 kFighterGun{3, 0, 1};  // the right one
constexpr Vec3 kBomberGun{0.5f, 2.2f, 4.6f};

}  // namespace

void AirplaneControl::Started() {
  StartLoop<&AirplaneControl::MainTimer>();
  HP = 100;
  BombAmmo = IsBomber() ? kBomberBombs : kFighterBombs;
  RocketAmmo = IsBomber() ? 0 : kRockets;
  CameraRearLocalPos = CameraRear->LocalPosition();
}

Loop AirplaneControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    CheckPlayerNear();
    // One chance in a hundred every 2 seconds, or about one gain in 200 seconds of flight.
    if (PlayerInPlane && !Destroyed && random::Chance(0.01f)) {
      SkillManager::Instance->Flying += SkillManager::Instance->SkillGain;
      QuickTextUI::Instance->SetText("Flying+");
    }
  }
}

void AirplaneControl::CheckPlayerNear() {
  if (PlayerInPlane) return;
  const PlayerMotor& player = *PlayerMotor::Instance;
  PlayerNear = DistanceSquared(Position(), player.PlayerPos) < Squared(kBoardingRange);
  if (!PlayerNear || Destroyed || player.Mounted) return WithdrawOffer();
  if (RefAirplaneAI->Faction != PlayerSide() || player.Flying) return;
  AirplaneManager& manager = *AirplaneManager::Instance;
  // The manager holds a single active airplane. With several in range, the one that checked last
  // is the one on offer.
  manager.ActiveAirplane = Self();
  manager.ActiveAirplaneControl = this;
  manager.ActiveAirplaneMotor = RefAirplaneMotor;
  AirplaneUI::Instance->AirplaneNearUI->Show();
}

void AirplaneControl::WithdrawOffer() const {
  // Every airplane comes here every 2 seconds while the player is away from it, so only the one on
  // offer may hide the prompt. Otherwise a distant airplane would take away the offer of a near
  // one.
  if (AirplaneManager::Instance->ActiveAirplane == Ref(Self())) AirplaneUI::Instance->AirplaneNearUI->Hide();
}

// Has to be called after HP is changed, since nothing here watches the value. Smoke starts at less
// than 40, so exactly 40 still counts as undamaged.
void AirplaneControl::UpdateHP() {
  Damaged = HP < kDamagedBelow;
  if (Damaged) ShowEngineSmoke(true);
  if (HP <= 0) PlaneDestroyed();
}

void AirplaneControl::PlaneDestroyed() {
  HP = 0;
  WithdrawOffer();
  // Several paths can lead here for the same airplane. What follows this test, the credit, the
  // sector's losses and the removal timer, must happen only once.
  if (Destroyed) return;
  Destroyed = true;
  EngineStop();
  RefAirplaneAI->StopAllLoops();
  if (DmgByplayer >= kDamageForCredit) ++GameManager::Instance->PlanesDestroyed;
  WarManager& war = *WarManager::Instance;
  WarManager::Add(war.SectorDeathsArt(RefAirplaneAI->Faction), war.ActiveSector);
  CrashSmokeParticles->Show();
  CallAfter<&AirplaneControl::DestroyAirplane>(kWreckSeconds);
}

void AirplaneControl::Crash() {
  // Remembered before ExitAirplane, so that the volume chosen below does not depend on what that
  // call does to PlayerInPlane.
  const bool player_aboard = PlayerInPlane;
  if (player_aboard) {
    AirplaneUI::Instance->ExitAirplane();
    PlayerStats::Instance->Health -= random::Int(25, 125);
    // Setting Health is not enough by itself; this call lets the loss take effect.
    PlayerStats::Instance->HealthUpdate();
  } else if (RefAirplaneMotor->AirSpeed < kSurvivableSpeed && random::Chance(0.4f) && Crew > 0) {
    --Crew;
    RefAirplaneAI->PilotEscapeCrashedPlane();
  }
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->HeavyExplosion, player_aboard ? 0.95f : 0.6f, 0.8f);
  if (AirplaneType == AirplaneKind::kSovietBomber && random::Chance(0.25f)) {
    AirplaneManager::Instance->SpawnBomberFinnish();
  }
  PlaneDestroyed();
}

// The player leaves and the airplane comes off its side's list before the object is destroyed, so
// neither is left holding a wreck that has gone.
void AirplaneControl::DestroyAirplane() {
  if (PlayerInPlane) AirplaneUI::Instance->ExitAirplane();
  WithdrawOffer();
  AirplaneManager::Instance->Airplanes(RefAirplaneAI->Faction).Remove(Self());
  Self().Destroy();
}

void AirplaneControl::EngineStart() {
  EngineOn = true;
  ShowEngineSmoke(true);
  EngineSmokeParticlesL->Emit(50);
  EngineSmokeParticlesR->Emit(50);
}

void AirplaneControl::EngineStop() {
  EngineOn = false;
  ShowEngineSmoke(false);
}

void AirplaneControl::ShowEngineSmoke(bool shown) const {
  EngineSmokeParticlesL->Self().SetShown(shown);
  EngineSmokeParticlesR->Self().SetShown(shown);
}

// The first shot leaves at once and the other six follow at 0.125-second steps, the last after
// 0.75 seconds. Only the pilot has a cooldown, 2 seconds, which is longer than the burst, so his
// bursts do not overlap.
void AirplaneControl::MachineGunFire() {
  const Clip* burst = SoundClips::Instance->AirplaneMG_x7;
  if (PilotAI) {
    if (CooldownMGAI) return;
    RefAirplaneMotor->AltAudioSource->PlayOnce(burst);
    CooldownMGAI = true;
    CallAfter<&AirplaneControl::CooldownStopMGAI>(2);
  } else {
    SoundSources2D::Instance->PlaySound(burst, random::Float(0.9f, 1));
  }
  // A random start varies which side fires first.
  ShotNumber = random::Int(0, 2);
  MachineGunSingleShotFire();
  for (int shot = 1; shot < kShotsPerBurst; ++shot) {
    CallAfter<&AirplaneControl::MachineGunSingleShotFire>(kShotInterval * static_cast<float>(shot));
  }
}

void AirplaneControl::MachineGunSingleShotFire() {
  Vec3 gun = IsBomber() ? kBomberGun : kFighterGun;
  // Odd shots come from the mirrored position, so a fighter's guns alternate between 3 and -3
  // across the nose.
  if (ShotNumber++ % 2 == 1) gun.x = -gun.x;
  MGProjectile = Spawn(MGProjectilePrefab, Self().ToWorld(gun), Self().Rotation());
  CannonProjectile& shot = *MGProjectile->Get<CannonProjectile>();
  shot.ProjectileType = MGProjectileType;
  shot.ProjectileRigidbody->AddLocalForce(kForward * random::Float(74000, 75000));
  shot.ShotByPlayer = PlayerInPlane;
}

void AirplaneControl::BombDrop() {
  if (BombAmmo > 0) {
    // The last bomb hangs on the first rack and all others come from the second: of a bomber's
    // six, five drop from there.
    const Object& rack = BombAmmo >= 2 ? *Bomb2LocalPos : *Bomb1LocalPos;
    const float below = RefAirplaneAI->Faction == Side::kSoviet ? 0.5f : 0;
    Bomb = Spawn(BombPrefab, rack.Position() - rack.Up() * below, Self().Rotation());
    CannonProjectile& bomb = *Bomb->Get<CannonProjectile>();
    // The bomb takes over the airplane's speed, or it would fall straight down from the point of
    // release.
    bomb.ProjectileRigidbody->SetVelocity(RefAirplaneMotor->PlaneRigidbody->Velocity());
    bomb.ShotByPlayer = PlayerInPlane;
    // The bomb is passed along because the Bomb member may already hold the next one by then. The
    // delay gives it time to get clear of the airplane before its collider is enabled.
    CallAfter<&AirplaneControl::BombArm>(0.25f, Bomb);
    --BombAmmo;
  }
  // Each further attempt with an empty rack schedules another resupply. The earliest one cancels
  // the rest, so the refill comes 12 seconds after the last bomb.
  if (BombAmmo == 0) CallAfter<&AirplaneControl::BombsResupply>(kResupplySeconds);
}

void AirplaneControl::BombArm(Ref<Object> bomb) {
  // A quarter of a second later the bomb may no longer exist.
  if (bomb) bomb->Get<Collider>()->Enable();
}

void AirplaneControl::BombsResupply() {
  Cancel<&AirplaneControl::BombsResupply>();
  BombAmmo = IsBomber() ? kBomberBombs : I15 ? 1 : kFighterBombs;
}

void AirplaneControl::RocketFire() {
  if (RocketAmmo <= 0) return;
  // A positive pitch is nose down, so taking 5 away launches the rocket 5 degrees above the
  // airplane's nose.
  const Vec3 raised = Self().Angles() - Vec3(5, 0, 0);
  // Rockets leave from the highest position down to index 0, so this must be read before the count
  // goes down. RocketLocalPos needs at least kRockets entries.
  Rocket = Spawn(RocketPrefab, RocketLocalPos[RocketAmmo - 1]->Position(), FromAngles(raised));
  RocketProjectile& rocket = *Rocket->Get<RocketProjectile>();
  rocket.ProjectileRigidbody->AddLocalForce(kForward * 25000.0f);
  rocket.ShotByPlayer = PlayerInPlane;
  if (--RocketAmmo == 0 && !IsBomber()) CallAfter<&AirplaneControl::RocketsResupply>(kResupplySeconds);
}

void AirplaneControl::RocketsResupply() {
  Cancel<&AirplaneControl::RocketsResupply>();
  RocketAmmo = kRockets;
}

}  // namespace motti
