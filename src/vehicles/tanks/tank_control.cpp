/*
 * Keeps a vehicle's condition and carries out its actions: boarding offers, refuelling, firing,
 * destruction and the count of its loss. TankAI holds the side and target and lays the gun,
 * TankMotor holds the barrel and tells whether the player drives, and this class starts the rounds
 * and timers. Damage leads through HpUpdate to TankDetroyed, which leaves a wreck, and half a
 * minute later Destruct removes it. Delayed calls can arrive after destruction, so the firing
 * methods test Destroyed themselves.
 */
#include "vehicles/tanks/tank_control.h"

#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/launchers/bm13_control.h"
#include "artillery/rounds/cannon_projectile.h"
#include "campaign/strongpoint_control.h"
#include "economy/res_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "player/weapons/musket_projectile.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "shell/war_manager.h"
#include "terrain/terrain_crater_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_motor.h"
#include "vehicles/tanks/tank_ui.h"

namespace motti {
namespace {

constexpr float kBoardingRange = 5;
constexpr float kWreckSeconds = 30;
constexpr float kDamageForCredit = 50;
constexpr float kMuzzleDistance = 3;
constexpr float kNearestRocketTarget = 60;
constexpr float kFullTank = 100;
constexpr float kOilPerRefill = 5;

}  // namespace

void TankControl::SwitchedOn() {
  StopAllLoops();
  StartLoop<&TankControl::MainTimer>();
}

void TankControl::Started() {
  // Kept for WriteOff, which asks for the replacement at this place.
  StartPosition = Position();
  // Passive vehicles and those without a side do not count towards any force.
  if (Passive || Faction() == Side::kNone) return;
  const int weight = IsListedKind() ? 3 : 2;
  WarManager& war = *WarManager::Instance;
  war.ForceCount(Faction()) += weight;
  WarManager::Add(war.SectorForces(Faction()), RefTankMotor->Sector, weight);
  if (IsListedKind()) TankManager::Instance->T26Tanks(Faction()).AddOnce(Self());
}

Side TankControl::Faction() const { return RefTankAI->Faction; }

Loop TankControl::MainTimer() {
  while (true) {
    co_await Seconds(2);
    CheckPlayerNear();
    if (!RefTankMotor->PlayerDriving || Destroyed) continue;
    TreesNearCheck();
    // Tried every 2 seconds of driving, so a gain comes about once in 200 seconds.
    if (random::Chance(0.01f)) {
      SkillManager::Instance->Driving += SkillManager::Instance->SkillGain;
      QuickTextUI::Instance->SetText("Driving+");
    }
  }
}

void TankControl::CheckPlayerNear() {
  // While the player drives, the timer leaves ActiveTank and the boarding panel alone.
  if (RefTankMotor->PlayerDriving) return;
  const PlayerMotor& player = *PlayerMotor::Instance;
  TankManager& manager = *TankManager::Instance;
  PlayerNear = DistanceSquared(Position(), player.PlayerPos) < Squared(kBoardingRange);
  if (!PlayerNear || Destroyed) {
    // Other vehicles run this test too, so only the one on offer may hide the panel; otherwise a
    // distant one would take away a valid offer.
    if (manager.ActiveTank == Ref(Self())) TankUI::Instance->NearTankUI->Hide();
  } else if ((Passive || Faction() == PlayerSide()) && !player.DrivingTank) {
    manager.ActiveTank = Self();
    TankUI::Instance->NearTankUI->Show();
  }
}

void TankControl::TreesNearCheck() const {
  if (TerrainUnderTank) TerrainCraterManager::Instance->CheckTreesNearExplosion(Position(), 3, TerrainUnderTank);
}

void TankControl::HoldFast(SoldierMotor& rider) {
  rider.HumanRigidBody->SetKinematic(true);
  rider.HumanRigidBody->SetConstraints(kAllFrozen);
  rider.OnTruck = true;
  rider.SpeedMultiplier = 0;
}

void TankControl::SeatSoldier(Object& soldier, int seat) {
  HoldFast(*soldier.Get<SoldierMotor>());
  // The parent comes first, because the seat position is measured from the vehicle.
  soldier.SetParent(Self());
  soldier.SetLocalPosition(SoldierPositions[seat]);
  Soldiers.Add(soldier);
}

void TankControl::RefuelAttemptSet() {
  // A request made while one is waiting is dropped, so repeated calls do not start a second
  // refill.
  if (!IsPending<&TankControl::RefuelAttempt>()) CallAfter<&TankControl::RefuelAttempt>(30);
}

void TankControl::RefuelAttempt() {
  // Tested when the delay is over, so a tank that got fuel meanwhile costs nothing.
  if (FuelOil > 0) return;
  if (Faction() == PlayerSide()) {
    float& stock = ResManager::Instance->Oil;
    // The player's side pays 5 oil for a full 100, and with less in stock it gets no fuel and pays
    // nothing. Others refill free.
    if (stock < kOilPerRefill) return;
    stock -= kOilPerRefill;
  }
  FuelOil = kFullTank;
}

void TankControl::HpUpdate() {
  if (!Destroyed && HP <= 0) {
    // Sets Destroyed, so later calls skip this block and the player is credited once at most, and
    // only if he dealt at least 50 of the damage.
    TankDetroyed();
    if (DmgByplayer >= kDamageForCredit) ++GameManager::Instance->VehiclesDestroyed;
  }
  HP = std::max(HP, 0.0f);
}

void TankControl::TankDetroyed() {
  // Keeps a second call from scheduling another removal or counting the loss twice.
  if (Destroyed) return;
  Destroyed = true;
  DestroyedBlastParticles->Show();
  DestroyedFireParticles->Show();
  DestroyedParticles->Show();
  RefTankAI->Detect->Hide();
  RefTankMotor->Stall();
  if (RefTankAI->RefGatlingGunAI) RefTankAI->RefGatlingGunAI->StopAI();
  CallAfter<&TankControl::Destruct>(kWreckSeconds);
  WarManager& war = *WarManager::Instance;
  WarManager::Add(war.SectorDeathsCav(Faction()), war.ActiveSector);
  // Goes through a copy, so a death that changes Soldiers cannot upset the loop; riders that are
  // already gone are skipped.
  for (const List<Ref<Object>> riders = Soldiers; const Ref<Object>& rider : riders) {
    if (rider) rider->Get<SoldierMotor>()->SoldierDeath();
  }
}

void TankControl::Destruct() {
  TankManager& manager = *TankManager::Instance;
  // The player gets out while the vehicle still exists and is still the active one; both end
  // below.
  if (RefTankMotor->PlayerDriving) TankUI::Instance->ExitTankClick();
  if (manager.ActiveTank == Ref(Self())) {
    manager.ActiveTank = nullptr;
    TankUI::Instance->NearTankUI->Hide();
  }
  if (!Passive) WriteOff();
  Self().Destroy();
}

// Counts the loss in the sector being fought over, and asks for a replacement. The loss weighs by the kind of vehicle
// where its start weighed by whether it is listed, so a truck comes in as three and goes as two; and the side's whole
// force count keeps it.
void TankControl::WriteOff() const {
  TankManager& manager = *TankManager::Instance;
  const bool was_listed = manager.T26Tanks(Faction()).Remove(Self());
  // Only a listed vehicle is replaced, and if it has a base, that base must still belong to its
  // side.
  if (was_listed && (!RespawnBase || RespawnBase->Get<StrongpointControl>()->Faction == Faction())) {
    manager.TankSpawns(Faction()).Add({StartPosition, Type, SubType});
  }
  WarManager& war = *WarManager::Instance;
  // Relies on the order of VehicleKind: kinds up to kArmouredCar weigh 3, those after it 2.
  const int crew = Type <= VehicleKind::kArmouredCar ? 3 : 2;
  WarManager::Add(war.SectorDeaths(Faction()), war.ActiveSector, crew);
  WarManager::Add(war.SectorForces(Faction()), war.ActiveSector, -crew);
}

Object& TankControl::SpawnAtMuzzle(const Template* round) {
  const Object& barrel = *RefTankMotor->GunBarrel;
  // The round starts 3 metres along the barrel from its origin and takes the barrel's direction,
  // so the gun must be laid before this call.
  Projectile = Spawn(round, barrel.Position() + barrel.Forward() * kMuzzleDistance, barrel.Rotation());
  return *Projectile;
}

void TankControl::FireShot() {
  if (Destroyed || BM13RocketArtillery || !RefTankMotor->GunBarrel || !ShellProjectile) return;
  // Comes before the reload test, so each attempt lays the gun again even while it is reloading. A
  // driving player's aim is left alone.
  if (!RefTankMotor->PlayerDriving) RefTankAI->SetGunElevationToTarget();
  if (!ReadyToFire) return;
  ReadyToFire = false;
  CallAfter<&TankControl::CannonReadyToFire>(CannonReloadTime);

  Object& round = SpawnAtMuzzle(ShellProjectile);
  CannonProjectile& shell = *round.Get<CannonProjectile>();
  shell.ProjectileType = ProjectileType;
  // Solid shot gets the stronger push and shell the weaker; other types get none here.
  if (ProjectileType == ShellType::kSolid) {
    round.Get<Body>()->AddLocalForce(kForward * random::Float(54'000, 55'000));
  } else if (ProjectileType == ShellType::kShell) {
    round.Get<Body>()->AddLocalForce(kForward * random::Float(43'000, 44'000));
  }
  if (RefTankMotor->PlayerDriving) {
    shell.ShotByPlayer = true;
    shell.UnitWhichFired = Self();
  }
  TankCannonSource->PlayOnce(SoundClips::Instance->TankGunFire);
  CannonParticles->Replay();
  CallAfter<&TankControl::CannonParticlesOff>(5);
}

void TankControl::CannonParticlesOff() { CannonParticles->Hide(); }

// Has no reload of its own: the rate of fire comes from the caller, four rounds a second from
// MGTimer.
void TankControl::FireMG() {
  if (Destroyed || !RefTankMotor->GunBarrel || !MGProjectile) return;
  Object& round = SpawnAtMuzzle(MGProjectile);
  round.Get<Body>()->AddLocalForce(kForward * random::Float(54'000, 55'000));
  if (RefTankMotor->PlayerDriving) {
    MusketProjectile& bullet = *round.Get<MusketProjectile>();
    bullet.ShotByPlayer = true;
    bullet.ProjectileFiredAmmoPoolPlayer();
  }
  TankCannonSource->PlayOnce(SoundClips::Instance->MachineGunFire);
  if (const Ref<GatlingGunControl> gun = RefTankAI->RefGatlingGunControl) {
    gun->FireParticles->Show();
    gun->SmokeParticles->Show();
    // A little shorter than the 0.25 seconds between rounds, so the flash is over before the next
    // one.
    CallAfter<&TankControl::MachineGunParticlesOFF>(0.24f);
  }
}

void TankControl::MachineGunParticlesOFF() {
  // Needs no test for the gun, as this call is scheduled only when there was one.
  RefTankAI->RefGatlingGunControl->FireParticles->Hide();
  RefTankAI->RefGatlingGunControl->SmokeParticles->Hide();
}

void TankControl::MachineGunButtonDownClick() {
  // A second press without a release changes nothing, so there is one firing loop at a time.
  if (MachineGunFiring) return;
  StartLoop<&TankControl::MGTimer>();
  MachineGunFiring = true;
  // The loop waits before its first round, so this one answers the press at once.
  FireMG();
}

void TankControl::MachineGunButtonUpClick() {
  MachineGunFiring = false;
  StopLoop<&TankControl::MGTimer>();
}

Loop TankControl::MGTimer() {
  while (true) {
    co_await Seconds(0.25f);
    FireMG();
  }
}

void TankControl::FireFlameThrower() {
  if (Destroyed) return;
  CannonParticles->Show();
  // The burst ends by itself after 3 to 6 seconds, or sooner if TankAI finds the fuel used up.
  CallAfter<&TankControl::FlameThrowerOff>(random::Float(3, 6));
  RestartLoop<&TankControl::FlameColTimer>();
  // The loop's first beat comes half a second later, so the burning volume is shown here to work
  // from the start.
  FlameDmgColOn();
  FlameThrowerFiring = true;
  TankCannonSource->PlayOnce(SoundClips::Instance->Flames);
}

void TankControl::FlameThrowerOff() {
  CannonParticles->Hide();
  FlameThrowerFiring = false;
  StopLoop<&TankControl::FlameColTimer>();
  TankCannonSource->Stop();
}

Loop TankControl::FlameColTimer() {
  while (true) {
    co_await Seconds(0.5f);
    FlameDmgColOn();
    // Each beat lays one patch of fire, and half the time a second.
    SpawnFlamesOnGround();
    if (random::Chance(0.5f)) SpawnFlamesOnGround();
  }
}

void TankControl::FlameDmgColOn() {
  RefTankAI->FlameTankFlameCol->Show();
  // Shown for 0.4 seconds of each half-second beat, the volume is off for a moment before it
  // appears again.
  CallAfter<&TankControl::FlameDmgColOff>(0.4f);
}

void TankControl::FlameDmgColOff() { RefTankAI->FlameTankFlameCol->Hide(); }

void TankControl::SpawnFlamesOnGround() const {
  const Object& barrel = *RefTankMotor->GunBarrel;
  Object& patch = Spawn(FlamesOnGroundPrefab, barrel.ToWorld({random::Float(-0.75f, 0.75f), 0, 4}), barrel.Rotation());
  patch.Get<Body>()->AddLocalForce(kForward * static_cast<float>(random::Int(500, 2400)));
}

void TankControl::BM13RocketsFire() {
  if (RefBm13Control->Reloading || RefBm13Control->Firing) return;
  const Ref<Object> target = RefTankAI->TargetMain;
  // A target nearer than 60 metres blocks the salvo; having none does not.
  if (target && DistanceSquared(Position(), target->Position()) <= Squared(kNearestRocketTarget)) return;
  RefTankAI->SetGunElevationToTarget();
  CallAfter<&TankControl::BM13FireEnded>(10);
  for (int rocket = 0; rocket < RefBm13Control->RocketsOnRamp; ++rocket) {
    // Launches are half a second apart: 8 rockets leave from 0 to 3.5 seconds. Up to 20 are away
    // before the call at 10 seconds ends the salvo.
    CallAfter<&TankControl::Bm13RocketLaunch>(0.5f * static_cast<float>(rocket));
  }
}

void TankControl::Bm13RocketLaunch() {
  // The launches are already scheduled, so each one tests whether the vehicle was destroyed in the
  // meantime.
  if (!Destroyed) RefBm13Control->RocketFireCycle();
}

void TankControl::BM13FireEnded() {
  RefBm13Control->Firing = false;
  RefBm13Control->ReloadRockets();
}

}  // namespace motti
