/*
 * Carries out the player's orders to the artillery piece he is using, and keeps the artillery's
 * timed affairs: the marked positions, which lapse after a while, and the barrage on a spot ahead
 * of him. The handlers look the piece up through `ActiveCannon` at each call, so they act on
 * whatever is active at that moment. What takes time, such as setting a fuse, reloading or
 * shelling, runs as a loop or a delayed call, and a renewed mark or barrage first cancels the
 * calls still pending from the last.
 */
#include "artillery/artillery_manager.h"

#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/launchers/mortar_ui.h"
#include "artillery/launchers/rocket_control.h"
#include "artillery/launchers/rocket_ui.h"
#include "infantry/soldier_manager.h"
#include "platform/audio/speaker.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/sound_clips.h"
#include "terrain/terrain_mod_manager.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_manager.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

constexpr float kShortestFuse = 0.4f;
constexpr float kFuseStep = 0.1f;
constexpr float kLastRaisedFuse = 7.9f;
constexpr float kBarrageRange = 125;
constexpr float kBarrageScatter = 50;

// Both ends can come up: the upper bound of `random::Int` is exclusive, hence the 1 added.
float WholeSeconds(int least, int most) { return static_cast<float>(random::Int(least, most + 1)); }

const char* NameOfShell(ShellType type) {
  switch (type) {
    case ShellType::kSolid:
      return "Shot (Solid)";
    case ShellType::kCaseShot:
      return "Case Shot (Frag.)";
    case ShellType::kCanister:
      return "Canister (Buckshot)";
    default:
      return "Shell (Expl.)";
  }
}

}  // namespace

// Null when nothing is active, or when the active object has no such component.
Ref<CrewedWeapon> ArtilleryManager::ActiveWeapon() const {
  return ActiveCannon ? ActiveCannon->Get<CrewedWeapon>() : nullptr;
}

Ref<Gun> ArtilleryManager::ActiveGun() const { return ActiveCannon ? ActiveCannon->Get<Gun>() : nullptr; }

// Needs an active crewed weapon, as the result is used unchecked.
void ArtilleryManager::TakeWeapon() {
  ActiveWeapon()->PlayerOperating = true;
  SoldierManager::Instance->SoldiersStayCommand();
}

void ArtilleryManager::ReleaseWeapon() {
  if (const Ref<CrewedWeapon> weapon = ActiveWeapon()) weapon->PlayerOperating = false;
}

void ArtilleryManager::OperateCannon() {
  if (const Ref<Gun> gun = ActiveGun()) gun->PlayerOperating = true;
  SoldierManager::Instance->SoldiersStayCommand();
}

void ArtilleryManager::MoveCannon() { SetGunMoving(true); }

void ArtilleryManager::MoveCannonStop() { SetGunMoving(false); }

// The player's flag is set even without an active gun, so that stopping clears it although the gun
// has gone meanwhile.
void ArtilleryManager::SetGunMoving(bool moving) {
  PlayerMotor::Instance->MovingCannon = moving;
  if (const Ref<Gun> gun = ActiveGun()) {
    gun->PlayerMoving = moving;
    gun->SetWheelsTurning(moving);
  }
}

// An ordinary gun stays in `ActiveCannon` after this, and only a gun mounted on a train sends the
// player back aboard.
void ArtilleryManager::ExitCannon() {
  const Ref<Gun> gun = ActiveGun();
  if (!gun) return;
  gun->PlayerOperating = false;
  const Ref<Gun42PounderControl> heavy_gun = ActiveCannon->Get<Gun42PounderControl>();
  if (heavy_gun && heavy_gun->TrainGun) ReturnAboardTrain();
}

void ArtilleryManager::ReturnAboardTrain() {
  TrainManager& trains = *TrainManager::Instance;
  if (!trains.ActiveTrainEngine) return;
  const TrainEngine& engine = *trains.ActiveTrainEngine;
  Object& player = *PlayerMotor::Instance->Player;
  // Made a child of the train before he is placed, so that he rides along with it from the
  // boarding point.
  player.SetParent(trains.ActiveTrain);
  player.SetPosition(engine.BoardPos->Position());
  TrainUI::Instance->BoardTrain();
  TrainUI::Instance->OperateTrain();
  engine.FrontCannonCamera->Self().Hide();
  CameraManager::Instance->CameraActive = CameraManager::Instance->CameraMain;
  trains.UsingTrainFrontCannon = false;
  // He lets go of other guns by walking out of reach, but this one he never walked up to.
  ActiveCannon = nullptr;
  GameMainUI::Instance->CannonUI->Hide();
}

// Starts the fuse at its shortest and lets it grow until `FireCannon` stops the loop. Restarting
// means that a second press counts from 0.4 again, with no earlier loop still adding to it.
void ArtilleryManager::FireCannonButtonDown() {
  CannonFuseTimeSet = kShortestFuse;
  RestartLoop<&ArtilleryManager::FuseSetTimer>();
}

Loop ArtilleryManager::FuseSetTimer() {
  // The fuse grows about as fast as the time passes: after one second it has gone from 0.4 to
  // about 1.4. The last raise starts from at most 7.9, so it ends near 8 and stays there until the
  // shot.
  while (CannonFuseTimeSet <= kLastRaisedFuse) {
    co_await Seconds(kFuseStep);
    CannonFuseTimeSet += kFuseStep;
    SetCaption(*GameMainUI::Instance->ProjectileFuseTime,
               {"Fuse Timer: {}", "Трубка: {}", "Espoleta: {}", "Zünder: {}", "Sytytin: {}"},
               FormatNumber(CannonFuseTimeSet, "0.0"));
  }
}

void ArtilleryManager::FireCannon() {
  // Stopped before the gun is looked up, so the count ends even if there is no gun to fire.
  StopLoop<&ArtilleryManager::FuseSetTimer>();
  const Ref<Gun> gun = ActiveGun();
  if (!gun) return;
  gun->FireShot(CannonFuseTimeSet);
  gun->PlayReport();
}

void ArtilleryManager::ChangeProjectile() {
  const Ref<Gun> gun = ActiveGun();
  if (!gun) return;
  ShellType& type = gun->ProjectileType;
  // Steps through the enum's values and wraps from canister to solid, so canister has to remain
  // the last of them.
  type = type == ShellType::kCanister ? ShellType::kSolid : static_cast<ShellType>(static_cast<int>(type) + 1);
  ShowProjectileType();
  // The fuse time is shown only for shells that burst, as it means nothing for the others.
  GameMainUI::Instance->ProjectileFuseTime->Self().SetShown(HasBurstingCharge(type));
}

void ArtilleryManager::ShowProjectileType() const {
  GameMainUI::Instance->ProjectileType->SetText(NameOfShell(ActiveGun()->ProjectileType));
}

void ArtilleryManager::ArtillerySightUseOn() { ShowSight(true); }

void ArtilleryManager::ArtillerySightUseOff() { ShowSight(false); }

void ArtilleryManager::ShowSight(bool shown) {
  const Ref<Gun> gun = ActiveGun();
  if (gun && gun->ArtillerySightCamera) gun->ArtillerySightCamera->Self().SetShown(shown);
}

void ArtilleryManager::OperateMortar() {
  MortarUI::Instance->UpdateUI();
  TakeWeapon();
}

void ArtilleryManager::ExitMortar() { ReleaseWeapon(); }

void ArtilleryManager::FireMortar() {
  MortarControl& mortar = *ActiveCannon->Get<MortarControl>();
  mortar.FireMortar();
  // A big mortar has already sounded as it fired.
  if (mortar.CoehornMortar) mortar.MortarAudioSource->Play();
  // The fire button comes back after 8 seconds, whatever piece is active by then.
  CallAfter<&ArtilleryManager::MortarReloaded>(8);
}

void ArtilleryManager::MortarReloaded() { GameMainUI::Instance->FireMortarButton->Show(); }

void ArtilleryManager::OperateRocket() {
  RocketUI::Instance->UpdateUI();
  TakeWeapon();
}

void ArtilleryManager::ExitRocket() { ReleaseWeapon(); }

void ArtilleryManager::FireRocket() {
  RocketControl& stand = *ActiveCannon->Get<RocketControl>();
  stand.FireShot(RocketControl::kFuseTime);
  // The rocket is handed over now, because `ActiveCannon` may be another piece, or none, when the
  // 4 seconds are over.
  CallAfter<&ArtilleryManager::RocketReloaded>(4, stand.RocketPassive);
}

// He may have walked away from the stand by now.
void ArtilleryManager::RocketReloaded(Ref<Object> loaded_rocket) {
  GameMainUI::Instance->FireRocketButton->Show();
  if (loaded_rocket) loaded_rocket->Show();
}

void ArtilleryManager::OperateGatlingGun() { TakeWeapon(); }

void ArtilleryManager::ExitGatlingGun() { ReleaseWeapon(); }

void ArtilleryManager::FireGatlingGun() {
  GatlingGunControl& gun = *ActiveCannon->Get<GatlingGunControl>();
  gun.FireGatlingGunProjectile();
  gun.RefGatlingGunAI->GatlingAudioSource->PlayOnce(SoundClips::Instance->MachineGunFire);
}

void ArtilleryManager::SoldiersManMortar() { SoldierManager::Instance->ManCannon(); }

// The earlier call is cancelled first, or it would clear the renewed mark before its 30 to 45
// seconds were up.
void ArtilleryManager::DelayMarkPosNull() {
  Cancel<&ArtilleryManager::MarkPosNull>();
  CallAfter<&ArtilleryManager::MarkPosNull>(WholeSeconds(30, 45));
}

// Shares its call with `DelayMarkPosNull`, so whichever of the two ran last decides when the
// player's mark lapses.
void ArtilleryManager::DelayMarkPosNullBarrage() {
  Cancel<&ArtilleryManager::MarkPosNull>();
  CallAfter<&ArtilleryManager::MarkPosNull>(WholeSeconds(90, 120));
}

void ArtilleryManager::DelayMarkPosNullFIN() {
  Cancel<&ArtilleryManager::MarkPosNullFIN>();
  CallAfter<&ArtilleryManager::MarkPosNullFIN>(WholeSeconds(20, 30));
}

void ArtilleryManager::DelayMarkPosNullRUS() {
  Cancel<&ArtilleryManager::MarkPosNullRUS>();
  CallAfter<&ArtilleryManager::MarkPosNullRUS>(WholeSeconds(20, 30));
}

// Each side has its own mark and its own timer, so a new mark by one leaves the other's running.
void ArtilleryManager::SetOfficersMark(Side side, Vec3 position) {
  MarkPos(side) = position;
  MarkPosActive(side) = true;
  if (side == Side::kFinnish) {
    DelayMarkPosNullFIN();
  } else {
    DelayMarkPosNullRUS();
  }
}

void ArtilleryManager::MarkPosNull() { PlayerMarkPosActive = false; }

void ArtilleryManager::MarkPosNullFIN() { MarkPosActiveFIN = false; }

void ArtilleryManager::MarkPosNullRUS() { MarkPosActiveRUS = false; }

void ArtilleryManager::RequestBarrage() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // The spot is fixed at the request, 125 m along the player's facing, and does not follow him
  // afterwards.
  PositionToBeBombarded = player.PlayerPos + player.Player->Forward() * kBarrageRange;
  Cancel<&ArtilleryManager::StartBarrage>();
  // A stop left over from an earlier barrage would otherwise cut the new one short.
  Cancel<&ArtilleryManager::StopBarrage>();
  CallAfter<&ArtilleryManager::StartBarrage>(static_cast<float>(BarrageRequestDelay));
  BarrageMarker->SetPosition(PositionToBeBombarded);
  BarrageMarker->Show();
  CallAfter<&ArtilleryManager::HideBarrageMarker>(1);
}

void ArtilleryManager::HideBarrageMarker() { BarrageMarker->Hide(); }

void ArtilleryManager::StartBarrage() {
  StartLoop<&ArtilleryManager::BarrageTimer>();
  // `BarrageTimer` never ends by itself, so its end is arranged together with its start.
  CallAfter<&ArtilleryManager::StopBarrage>(static_cast<float>(BarrageDuration));
}

void ArtilleryManager::StopBarrage() { StopLoop<&ArtilleryManager::BarrageTimer>(); }

Loop ArtilleryManager::BarrageTimer() {
  while (true) {
    // The wait comes first, so the first shell falls one interval after the start, and each
    // interval is drawn anew.
    co_await Seconds(random::Float(MinFireInterval, MaxFireInterval));
    AreaBombardement();
  }
}

void ArtilleryManager::AreaBombardement() {
  // Scattered on the level only, since `ShellImpact` works out the height itself.
  ShellImpact(PositionToBeBombarded + random::Offset({kBarrageScatter, 0, kBarrageScatter}));
}

// The height counts from the terrain's base, 30 m below the water, so the shell appears 15 to 20 m above the ground.
void ArtilleryManager::ShellImpact(Vec3 position) {
  TerrainModManager& terrain = *TerrainModManager::Instance;
  if (!terrain.TerrainMain) return;
  // For ground at a height of 10 the terrain gives 40, and 40 - 15 + (0 to 5) is 25 to 30, which
  // is 15 to 20 above it.
  const float height = terrain.GetTerrainHeight(position) - 15 + random::Float(0, 5);
  ArtilleryShell = Spawn(ArtilleryShellImpactPrefab, AtHeight(position, height));
}

}  // namespace motti
