/*
 * Turns crossings of the volume into a chain of delayed calls. Entered and Left decide, by
 * RestrictInside, whether a crossing is an offence or a return. An offence starts a ten-second
 * wait that a return cancels. Once the wait has run out, a shell is dropped by one of two routes,
 * for a flying player or one on the ground, and a last call makes sure of his death.
 */
#include "player/area_restriction_control.h"

#include "artillery/rounds/cannon_projectile.h"
#include "common/tags.h"
#include "infantry/soldier_manager.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/quick_text_ui.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {

void AreaRestrictionControl::Entered(Object& other) {
  if (!other.HasTag(tags::kPlayer)) return;
  RestrictInside ? PlayerEnterRestrictedArea() : PlayerLeaveRestrictedArea();
}

// Flight excuses the way out alone; Entered does not ask whether he flies.
void AreaRestrictionControl::Left(Object& other) {
  if (!other.HasTag(tags::kPlayer) || (PlayerMotor::Instance->Flying && !RestrictAirspace)) return;
  RestrictInside ? PlayerLeaveRestrictedArea() : PlayerEnterRestrictedArea();
}

void AreaRestrictionControl::PlayerEnterRestrictedArea() {
  QuickTextUI::Instance->SetHeadlineText("Return to the battlefield!");
  PlayerinRestrictedArea = true;
  CallAfter<&AreaRestrictionControl::CheckIfPlayerFailedToReturn>(10);
}

void AreaRestrictionControl::PlayerLeaveRestrictedArea() {
  // The volume also reports him whenever he steps out of a vehicle inside it, and that is no return.
  if (NotFirstTimeEntering && PlayerinRestrictedArea) QuickTextUI::Instance->SetText("You have returned!");
  PlayerinRestrictedArea = false;
  NotFirstTimeEntering = true;
  Cancel<&AreaRestrictionControl::CheckIfPlayerFailedToReturn>();
}

void AreaRestrictionControl::CheckIfPlayerFailedToReturn() {
  SoldierManager::Instance->SoldiersNear.Clear();
  if (PlayerMotor::Instance->Flying) {
    QuickTextUI::Instance->SetText("Enemy flak incoming!");
    CallAfter<&AreaRestrictionControl::EnemyFlakShellSpawn>(1);
  } else {
    QuickTextUI::Instance->SetText("Enemy artillery incoming!");
    CallAfter<&AreaRestrictionControl::EnemyArtilleryShellSpawn>(1);
  }
  CallAfter<&AreaRestrictionControl::EnsurePlayerDied>(3);
}

void AreaRestrictionControl::DropShell(float height) {
  const Object& player = PlayerMotor::Instance->Self();
  // The height is measured along the player's own up direction, which tilts with him.
  AirplaneBomb = Spawn(ShellPrefab, player.Position() + player.Up() * height);
}

void AreaRestrictionControl::EnemyArtilleryShellSpawn() { DropShell(5); }

void AreaRestrictionControl::EnemyFlakShellSpawn() {
  DropShell(1);
  CallAfter<&AreaRestrictionControl::ExplodeFlakShell>(0.25f);
}

void AreaRestrictionControl::ExplodeFlakShell() {
  if (AirplaneBomb) AirplaneBomb->Get<CannonProjectile>()->ExplodeShell();
  const Ref<AirplaneControl> airplane = AirplaneManager::Instance->ActiveAirplaneControl;
  // Flight was tested over a second ago, so it is tested again before the airplane is brought
  // down.
  if (!PlayerMotor::Instance->Flying || !airplane) return;
  airplane->HP = 0;
  airplane->UpdateHP();
  airplane->Crash();
}

void AreaRestrictionControl::EnsurePlayerDied() {
  PlayerStats& stats = *PlayerStats::Instance;
  // If the shell has already killed him, the health update is not run a second time.
  if (stats.Health <= 0) return;
  stats.Health = 0;
  stats.HealthUpdate();
}

}  // namespace motti
