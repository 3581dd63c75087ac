/*
 * Spreads the harm of a burst shell over what enters its trigger. Entered sorts the victims by
 * tag, and each handler chooses a base damage and a nearest distance. DamageTo turns these into
 * the final figure from the distance to the centre and the BlastRadius. ShotByPlayer decides
 * whether the player gets messages and credit.
 */
#include "artillery/rounds/cannon_shell_dmg_col.h"

#include "artillery/blast.h"
#include "artillery/rounds/hit_credit.h"
#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/messages.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/trains/train_engine.h"

namespace motti {
namespace {

// A blast with a radius of 6 pushes with 6000.
constexpr float kPushPerMetre = 1000;  // of the radius
constexpr float kMachineDamage = 20;

}  // namespace

void CannonShellDmgCol::Entered(Object& other) {
  const Tag tag = other.GetTag();
  if (tags::SideOfSoldier(tag) != Side::kNone) {
    HitSoldier(other);
  } else if (tag == tags::kPlayer) {
    HitPlayer(other);
  } else if (tag == tags::kTank) {
    HitTank(other);
  } else if (tag == tags::kTrainEngine) {
    HitTrain(other);
  }
}

float CannonShellDmgCol::DamageTo(const Object& victim, float base, float nearest) const {
  return BlastDamage(base, Distance(Position(), victim.Position()), nearest, BlastRadius);
}

void CannonShellDmgCol::HitSoldier(const Object& soldier) const {
  PushFromBlast(soldier, Position(), BlastRadius * kPushPerMetre);
  // The first flag that holds wins: 1500 for the 42-pounder, 750 for the Coehorn mortar and 250
  // for the rest.
  float base = Gun42PounderType ? 1500 : MortarCoehornType ? 750 : 250;
  // A bunker overrides all of these. Only the 42-pounder still harms a soldier inside, with a base
  // of 100 in place of 1500.
  if (soldier.Get<SoldierMotor>()->InBunker) base = Gun42PounderType ? 100 : 0;

  const Side victim = tags::SideOfSoldier(soldier.GetTag());
  const Casualty casualty = WoundSoldier(soldier, DamageTo(soldier, base, kNearestToMan));
  if (ShotByPlayer && casualty == Casualty::kWounded) ShowSoldierWounded(victim);
  // Only a kill is tallied and credited. A wound brings the player no more than a message.
  if (ShotByPlayer && casualty == Casualty::kKilled) {
    ShowSoldierKilled(victim);
    TallyKill(victim);
    CreditVehicleBlast(0.25f);
  }
  VoiceCasualty(soldier, casualty);
}

void CannonShellDmgCol::HitPlayer(const Object& player) const {
  PushFromBlast(player, Position(), BlastRadius * kPushPerMetre);
  const PlayerMotor& motor = *PlayerMotor::Instance;
  float base = Gun42PounderType ? 1500 : 250;
  // The bunker is tested first, so crouching inside one gives no further cover. An ordinary shell
  // has a base of 250 in the open, 125 against a crouching player and 60 in a bunker.
  if (motor.InBunker) {
    base = Gun42PounderType ? 500 : 60;
  } else if (motor.Crouching) {
    base /= 2;
  }
  WoundPlayer(DamageTo(player, base, kNearestToMan));
  PlayerStats::Instance->CryOut();
}

void CannonShellDmgCol::HitTank(const Object& hull) const {
  TankControl& tank = *hull.GetInParents<TankControl>();
  tank.HP -= DamageTo(hull, kMachineDamage, kNearestToMachine);
  // Called after the loss, so that the tank judges its new HP. This happens for every blast,
  // whoever fired the shell.
  tank.HpUpdate();
  if (!ShotByPlayer) return;
  ShowText("Vehicle Hit!", "Целевой удар");
  CreditVehicleBlast(0.5f);
}

// The player gets no message or credit here, and the engine's HitByPlayer stays as the last direct
// hit left it.
void CannonShellDmgCol::HitTrain(const Object& locomotive) const {
  TrainEngine& engine = *locomotive.GetInParents<TrainEngine>();
  engine.HP -= DamageTo(locomotive, kMachineDamage, kNearestToMachine);
  engine.UpdateHP();
}

}  // namespace motti
