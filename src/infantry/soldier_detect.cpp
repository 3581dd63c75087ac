/*
 * Whatever enters the sphere is sorted by tag: live enemies, enemy vehicles and a noticed player
 * go into Targets, dummies into a list of their own. The sphere reports the same object again and
 * again, so entries are added once.
 */
#include "infantry/soldier_detect.h"

#include "common/tags.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"

namespace motti {

void SoldierDetect::Entered(Object& other) {
  SoldierAI& brain = *FromSoldierAI;
  const Side enemy = EnemyOf(SideOf(brain.Soviet));
  if (other.HasTag(tags::Soldier(enemy))) {
    if (IsLiveSoldier(other)) brain.Targets->AddOnce(other);
  } else if (other.HasTag(tags::kTank)) {
    if (IsLiveVehicleOf(enemy, other)) brain.Targets->AddOnce(other);
  } else if (other.HasTag(tags::kPlayer)) {
    if (PlayerSide() == enemy && NoticesPlayer(other)) brain.Targets->AddOnce(other);
  } else if (other.HasTag(tags::kTargetDummy) && brain.FromSoldierMotor->Opmode != SoldierOpmode::kFollow) {
    brain.TargetDummies.AddOnce(other);
  }
}

bool SoldierDetect::NoticesPlayer(const Object& player) const {
  // Drawn anew at each meeting, and evenly over squares, which favours long ranges. At 100 m a
  // crouching player is noticed about 76 times in 100, a standing one about 86.
  const float range_squared = PlayerMotor::Instance->Crouching ? random::Float(Squared(25), Squared(200))
                                                               : random::Float(Squared(40), Squared(250));
  return DistanceSquared(player.Position(), Position()) < range_squared;
}

}  // namespace motti
