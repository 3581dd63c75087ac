// A warship's batteries and mines.
#include "naval/ironclad_control.h"

#include "artillery/fire_control.h"
#include "artillery/guns/gun.h"
#include "economy/build_manager.h"
#include "naval/ironclad_ai.h"
#include "naval/ironclad_manager.h"
#include "naval/ironclad_motor.h"
#include "naval/ship_ui.h"
#include "platform/audio/speaker.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

constexpr float kFuseTime = 16;
constexpr float kReloadTimeAI = 15;
constexpr float kMineLayingRange = 150;  // from the player's ship

void SetElevation(const Battery& battery, float elevation_factor) {
  // A factor of 0 gives -6, 0.75 gives 0 and 1 gives 2; a negative pitch raises the barrel. Only
  // the pitch is replaced, so each gun keeps its own bearing.
  const float pitch = (2 * elevation_factor - 1.5f) * 4;
  for (const Ref<Gun>& gun : battery.Guns) {
    const Vec3 angles = gun->BarrelObject->LocalAngles();
    gun->BarrelObject->SetLocalAngles({pitch, angles.y, angles.z});
  }
}

}  // namespace

void IroncladControl::CannonsSetElevation(float elevation_factor) {
  for (const Battery* battery : {&CannonsFront, &CannonsLeft, &CannonsRight}) SetElevation(*battery, elevation_factor);
}

void IroncladControl::SetCannonsOperatedByPlayer(bool operated) {
  for (const Battery* battery : {&CannonsFront, &CannonsLeft, &CannonsRight}) {
    for (const Ref<Gun>& gun : battery->Guns) gun->PlayerOperating = operated;
  }
}

// Does not look at Ready itself; while the battery reloads, CannonsReloadUpdate hides the fire
// button.
void IroncladControl::CannonsFire() {
  for (const Ref<Gun>& gun : BatteryOn(ActiveCannonSide).Guns) {
    gun->ProjectileType = ShellType::kShell;
    gun->FireShot(kFuseTime);
  }
  if (PlayerSailing) StartReload(ActiveCannonSide, ReloadTime);
  // One sound stands for the whole salvo, where FireSalvoAI plays a report for each gun.
  SoundSources2D::Instance->PlaySound(SoundClips::Instance->ShipGunFire, 0.8f);
}

void IroncladControl::FireSalvoAI(BatterySide side, ShellType shell, float elevation_factor) {
  SetElevation(BatteryOn(side), elevation_factor);
  for (const Ref<Gun>& gun : BatteryOn(side).Guns) {
    gun->ProjectileType = shell;
    gun->FireShot(kFuseTime);
    gun->PlayReport();
  }
  StartReload(side, kReloadTimeAI);
}

// The side goes along with the timer, so each battery gets its own Ready back and one can reload
// while another fires.
void IroncladControl::StartReload(BatterySide side, float seconds) {
  BatteryOn(side).Ready = false;
  CallAfter<&IroncladControl::Reloaded>(seconds, side);
}

void IroncladControl::Reloaded(BatterySide side) { BatteryOn(side).Ready = true; }

// MainTimer calls this once a second, so the button can come back up to a second late.
void IroncladControl::CannonsReloadUpdate() {
  ShipUI::Instance->CannonFireButton->SetShown(BatteryOn(ActiveCannonSide).Ready);
}

// The caller must see that Mines is at least 1. With a hull of 40 the mine lies 24 behind the
// ship's position, 4 beyond half the length, to clear the stern.
void IroncladControl::DropMine() {
  --Mines;
  Spawn(BuildManager::Instance->TorpedoMine(Faction), Position() - Self().Forward() * 0.6f * HullLength());
}

void IroncladControl::MineDropChanceAI() {
  if (ShipType != ShipKind::kRam || !IsSmallBoat() || !PlayerMotor::Instance->Sailing) return;
  // Rolled once a second by MainTimer, so a boat that meets the other conditions lays a mine about
  // every 100 seconds.
  if (!random::Chance(0.01f) || Mines < 1 || RefIroncladAI->EnemyShipsNear.IsEmpty()) return;
  const Ref<Object> players_ship = IroncladManager::Instance->ActiveIronclad;
  if (!players_ship || Distance(players_ship->Position(), Position()) >= kMineLayingRange) return;
  DropMine();
  FromIroncladMotor->PlayOnce(SoundClips::Instance->TorpedoMineDrop, 0.7f);
}

}  // namespace motti
