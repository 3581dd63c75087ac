/*
 * Sorts whatever enters the blast by its tag: soldiers and the player are pushed and wounded,
 * tanks lose HP, and the rest is ignored. The first victim starts the blast's end, but others can
 * still be hit in the quarter of a second that is left.
 */
#include "player/weapons/hand_grenade_dmg_col.h"

#include "artillery/blast.h"
#include "common/tags.h"
#include "platform/physics/body.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "shell/messages.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

void HandGrenadeDmgCol::Entered(Object& other) {
  if (const Side side = tags::SideOfSoldier(other.GetTag()); side != Side::kNone) {
    HitSoldier(other, side);
  } else if (other.HasTag(tags::kPlayer)) {
    WoundPlayer(Blow(other));
    PlayerStats::Instance->CryOut();
    // Leaves before the timer below, so that the fire burns on.
    if (HouseFire) return;
  } else if (other.HasTag(tags::kTank)) {
    HitTank(other);
  } else {
    return;
  }
  Self().DestroyAfter(0.25f);
}

float HandGrenadeDmgCol::Blow(const Object& victim) const {
  // The push comes with every blow, whoever threw the grenade, and needs a Body on the victim or
  // above it.
  victim.GetInParents<Body>()->AddExplosionForce(5000, Position(), 8, 1);
  return BlastDamage(UnionTypeGrenade ? 250 : 125, Distance(victim.Position(), Position()), kNearestToMan, 3);
}

void HandGrenadeDmgCol::HitSoldier(const Object& man, Side side) const {
  const Casualty casualty = WoundSoldier(man, Blow(man));
  // The wound counts in any case; messages and tallies are for the player's own grenades.
  if (!ShotByPlayer) return;
  if (casualty == Casualty::kWounded) ShowSoldierWounded(side);
  if (casualty != Casualty::kKilled) return;
  ShowSoldierKilled(side);
  // Neither his streak nor his career counts these.
  PlayerStats& stats = *PlayerStats::Instance;
  ++(IsPlayersEnemy(side) ? stats.Kills : stats.FriendlyKills);
}

void HandGrenadeDmgCol::HitTank(const Object& hull) const {
  TankControl& tank = *hull.GetInParents<TankControl>();
  // A flame tank loses 0 to 3, others 15 to 30.
  tank.HP -= tank.FlameTank ? random::Int(0, 3) : random::Int(15, 30);
  tank.HpUpdate();
  if (!ShotByPlayer) return;
  // A tank hit by the player turns on him.
  tank.RefTankAI->TargetMain = PlayerMotor::Instance->Player;
  ShowText("Vehicle Hit!", "Целевой удар!");
}

}  // namespace motti
