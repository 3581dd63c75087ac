/*
 * Passes the player's orders on by writing fields of the escorts' motors, which act on them in
 * their own updates. ShipsFollow takes ships from ShipsNear into ShipsFollowing, and the other two
 * orders work on that second list. A ship leaves it through ShipsStay, through CarryPlayerAshore,
 * or when its motor ends the escort.
 */
#include "naval/ironclad_manager.h"

#include "infantry/soldier_manager.h"
#include "naval/dock_ui.h"
#include "naval/ironclad_control.h"
#include "naval/ironclad_motor.h"
#include "naval/ship_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"

namespace motti {
namespace {

// An empty reference gives null instead of being followed, so callers need to test only the
// result.
template <class T>
Ref<T> PartOf(Ref<Object> ship) {
  return ship ? ship->Get<T>() : nullptr;
}

void SoundHorn(const Clip* horn) {
  const float volume = random::Float(0.7f, 0.8f);
  SoundSources2D::Instance->PlaySound(horn, volume, random::Float(0.9f, 1));
}

}  // namespace

Ref<IroncladControl> IroncladManager::ActiveShip() const { return PartOf<IroncladControl>(ActiveIronclad); }

Ref<IroncladControl> IroncladManager::PlayersShip() const { return PartOf<IroncladControl>(PlayersIronclad); }

void IroncladManager::ShipsFollow() {
  for (const Ref<Object>& ship : ShipsNear) {
    const Ref<IroncladMotor> motor = PartOf<IroncladMotor>(ship);
    if (!motor) continue;
    // A ship that already follows keeps its state, including a charge under way, and merely
    // answers with its horn again.
    if (ShipsFollowing.AddOnce(ship)) {
      motor->Opmode = ShipOpmode::kEscort;
      motor->UpdateDisplayText();
      motor->FlagShip = PlayersIronclad;
      // With the flag left on, the motor would turn towards its waypoint and its flagship in the
      // same frame.
      motor->SailingToWaypoint = false;
    }
    motor->FollowFlagshipSound();
  }
  SoundHorn(SoundClips::Instance->HornShortSingle);
}

void IroncladManager::ShipsStay() {
  for (const Ref<Object>& ship : ShipsFollowing) {
    const Ref<IroncladMotor> motor = PartOf<IroncladMotor>(ship);
    if (!motor) continue;
    motor->Opmode = ShipOpmode::kFree;
    motor->ShipChargeForward = false;
    motor->UpdateDisplayText();
  }
  // Cleared after the loop, because removing ships inside it would disturb the list being walked.
  ShipsFollowing.Clear();
  SoundHorn(SoundClips::Instance->HornShortDouble);
}

void IroncladManager::ShipsCharge() {
  for (const Ref<Object>& ship : ShipsFollowing) {
    const Ref<IroncladMotor> motor = PartOf<IroncladMotor>(ship);
    if (!motor) continue;
    motor->Opmode = ShipOpmode::kEscort;
    motor->ShipChargeForward = true;
    // Measured from the motor's FlagShip, which ShipsFollow has set.
    motor->SetChargePosition();
    motor->FollowFlagshipSound();
    // Sounded inside the loop, so the order is silent when no ship follows.
    SoundHorn(SoundClips::Instance->HornLong);
  }
}

void IroncladManager::CarryPlayerAshore() {
  const Ref<IroncladControl> ship = ActiveShip();
  if (!ship || !PlayerOnShip) return;
  if (ship->PlayerSailing) ship->AnkerDown();
  SoldierManager::Instance->SoldiersShipReactivate();
  ship->PlayerExitShip();
  ShipsNear.Clear();
  ShipsFollowing.Clear();
  ShipUI::Instance->HideDeckPanels();
  DockUI::Instance->SetOpen(false);
}

}  // namespace motti
