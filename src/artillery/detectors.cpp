/*
 * Sorts what enters a weapon's trigger and hands the worthwhile objects to the brain of that
 * weapon. Each Entered starts from the side of its own weapon, asks the shared helpers whether the
 * object is a man, tank, gun or ship of the other side, and adds it to the brain's Targets once.
 * Nothing is taken off those lists here.
 */
#include "artillery/detectors.h"

#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_ai.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/launchers/rocket_ai.h"
#include "artillery/launchers/rocket_control.h"
#include "common/tags.h"
#include "naval/ironclad_control.h"
#include "shell/game_manager.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

// A soldier of that side, or the player while he fights for it. The dead have lost their tag.
bool IsManOf(Side side, const Object& other) {
  // kNone matches nobody, so the callers need no check of their own for a weapon that has no
  // enemy.
  return side != Side::kNone &&
         (tags::SideOfSoldier(other.GetTag()) == side || (other.HasTag(tags::kPlayer) && PlayerSide() == side));
}

bool IsTankOf(Side side, const Object& other) {
  if (side == Side::kNone || !other.HasTag(tags::kTank)) return false;
  // The part that enters the trigger may lie below the object with the brain, hence the search
  // through its parents.
  const Ref<TankAI> brain = other.GetInParents<TankAI>();
  return brain && brain->Faction == side;
}

// The gun of that side that it is, or null.
const Gun* GunOf(Side side, const Object& other) {
  if (side == Side::kNone || !other.HasTag(tags::kCannon)) return nullptr;
  const Gun* gun = other.Get<Gun>().Find();
  return gun && gun->Faction == side ? gun : nullptr;
}

bool IsGunOf(Side side, const Object& other) { return GunOf(side, other) != nullptr; }

bool IsShipOf(Side side, const Object& other) {
  if (side == Side::kNone || !(other.HasTag(tags::kIronclad) || other.HasTag(tags::kSteamer))) return false;
  const Ref<IroncladControl> ship = other.Get<IroncladControl>();
  return ship && ship->Faction == side;
}

}  // namespace

void CannonDetect::Entered(Object& other) {
  const Side enemy = EnemyOf(FromCannonControl->Faction);
  const auto crewed_gun = [&] {
    const Gun* gun = GunOf(enemy, other);
    // The crew is looked at only on entry: a gun that stands empty at that moment is passed over.
    return gun && gun->IsCrewed();
  };
  if (IsManOf(enemy, other) || IsTankOf(enemy, other) || crewed_gun()) {
    FromCannonAI->Targets.AddOnce(other);
  }
}

void AirplaneDetectAA::Entered(Object& other) {
  const Side own = RefCannonControl->Faction;
  if (own == Side::kNone || !other.HasTag(tags::kAirplane)) return;
  const Ref<AirplaneAI> pilot = other.GetInParents<AirplaneAI>();
  // Compares with its own side instead of asking for EnemyOf, so an airplane of no side is a
  // target too. One that has a brain must also have an AirplaneControl on itself or a parent,
  // since that is read without a check.
  if (pilot && pilot->Faction != own && other.GetInParents<AirplaneControl>()->EngineOn) {
    RefCannonAI->Targets.AddOnce(other);
  }
}

void Gun42PounderDetect::Entered(Object& other) {
  const Side enemy = EnemyOf(FromGun42PounderControl->Faction);
  // Unlike CannonDetect, this takes guns whether or not anyone mans them.
  if (IsManOf(enemy, other) || IsGunOf(enemy, other) || IsShipOf(enemy, other)) {
    FromGun42PounderAI->Targets.AddOnce(other);
  }
}

void GatlingGunDetect::Entered(Object& other) {
  // Only a man who is new to the list sets off an analysis; one who enters again while still
  // listed does not.
  if (IsManOf(EnemyOf(RefGatlingGunControl->Faction), other) && RefGatlingGunAI->Targets.AddOnce(other)) {
    RefGatlingGunAI->TargetAnalysis();
  }
}

void MortarDetect::Entered(Object& other) {
  const Side enemy = EnemyOf(RefMortarControl->Faction);
  if (IsManOf(enemy, other) || (IsTankOf(enemy, other) && !other.GetInParents<TankControl>()->Destroyed)) {
    RefMortarAI->Targets.AddOnce(other);
  }
}

void RocketDetect::Entered(Object& other) {
  const Side enemy = EnemyOf(FromRocketControl->Faction);
  // No side is read from an ironclad, so its own side's count as well, and steamers do not count
  // at all.
  if (IsManOf(enemy, other) || IsGunOf(enemy, other) || (enemy != Side::kNone && other.HasTag(tags::kIronclad))) {
    FromRocketAI->Targets.AddOnce(other);
  }
}

}  // namespace motti
