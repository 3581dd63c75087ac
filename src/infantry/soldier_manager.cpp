// The squad's orders. Its duties are in soldier_manager_duties.cpp.
#include "infantry/soldier_manager.h"

#include "campaign/strategy_manager.h"
#include "campaign/stronghold_manager.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/soldier_cut_trees.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "platform/physics/collider.h"
#include "player/player_motor.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

// The bodies of those men of a list who still exist.
template <class Motor>
List<Ref<Motor>> BodiesOf(const List<Ref<Object>>& men) {
  // Returns a new list, so a caller may change the original while it walks through the bodies. Men
  // who are gone or have no such motor are left out.
  List<Ref<Motor>> bodies;
  for (const Ref<Object> man : men) {
    if (man && man->Get<Motor>()) bodies.Add(man->Get<Motor>());
  }
  return bodies;
}

Vec3 DrawChargeGoal() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  // Drawn separately for each man, which scatters the goals around a point 100 m ahead of the
  // player. The height gets no offset.
  return player.PlayerPos + player.Self().Forward() * 100.0f + random::Offset({8, 0, 8});
}

}  // namespace

void SoldierManager::SoldiersNearFollowCommand() {
  const auto call = [](SoldierMotor& body) {
    body.Defending = false;
    body.Opmode1();
  };
  // A follower who has fought stands idle afterwards.
  for (const Ref<SoldierMotor> body : BodiesOf<SoldierMotor>(SoldiersFollowing)) {
    if (body->Opmode == SoldierOpmode::kIdle || body->Defending) call(*body);
  }
  for (const Ref<SoldierMotor> body : BodiesOf<SoldierMotor>(SoldiersNear)) {
    // AddOnce both tests and enlists, and is false for a man who already follows. It must stay
    // last, or sailors and men in formation would be enlisted before they are passed over.
    if (body->Sailor || body->InFormation || !SoldiersFollowing.AddOnce(body->Self())) continue;
    call(*body);
    body->Shout(soldier_sounds::FollowReply(PlayerSide()));
  }

  for (const Ref<CavalryMotor> rider : BodiesOf<CavalryMotor>(CavalryFollowing)) {
    if (rider->Opmode == CavalryOpmode::kIdle) rider->Opmode1();
  }
  for (const Ref<CavalryMotor> rider : BodiesOf<CavalryMotor>(CavalryNear)) {
    // Enlists as above: riders in formation are ruled out before AddOnce can add them.
    if (!rider->InFormation && CavalryFollowing.AddOnce(rider->Self())) rider->Opmode1();
  }
}

void SoldierManager::SoldiersStayCommand() {
  // The exchange empties the list before the first order goes out, so these men no longer count as
  // followers and the next follow order can enlist them again.
  for (const Ref<SoldierMotor> body : BodiesOf<SoldierMotor>(std::exchange(SoldiersFollowing, {}))) {
    body->Opmode0();
    body->Shout(soldier_sounds::StayReply(PlayerSide()));
  }
  for (const Ref<CavalryMotor> rider : BodiesOf<CavalryMotor>(std::exchange(CavalryFollowing, {}))) {
    rider->Shout(soldier_sounds::TroopStayReply());
    rider->Opmode0();
  }
}

void SoldierManager::SoldiersChargeForward() {
  for (const Ref<SoldierMotor> body : BodiesOf<SoldierMotor>(std::exchange(SoldiersFollowing, {}))) {
    // The goal is set before Opmode3 starts the advance, so that he does not set out for an old
    // waypoint.
    body->Brain()->Waypoint = DrawChargeGoal();
    body->StopAiming();
    body->Opmode3();
    body->Shout(soldier_sounds::ChargeReply(PlayerSide()));
  }
  for (const Ref<CavalryMotor> rider : BodiesOf<CavalryMotor>(std::exchange(CavalryFollowing, {}))) {
    rider->FromCavalryAI->Waypoint = DrawChargeGoal();
    rider->Aiming = false;
    rider->Opmode3();
    rider->Shout(soldier_sounds::TroopChargeReply(PlayerSide()));
  }
}

void SoldierManager::SoldiersNearCutTreesCommand() {
  FormationManager::Instance->BreakFormation();
  // Switched on afresh, the sphere reports the freed men again.
  Collider& earshot = *PlayerMotor::Instance->CommandDetectCol;
  earshot.Disable();
  earshot.Enable();
  // The half second gives the sphere time to fill SoldiersNear again before the men are picked
  // from it.
  CallAfter<&SoldierManager::DelaySoldiersCutTrees>(0.5f);
}

void SoldierManager::DelaySoldiersCutTrees() {
  for (const Ref<SoldierMotor> body : BodiesOf<SoldierMotor>(SoldiersNear)) {
    // Followers stay with the player and are not sent to work.
    if (body->CanNotWork || body->InFormation || SoldiersFollowing.Contains(body->Self())) continue;
    body->Opmode6();
    // SoldierCutTrees looks for a tree only when this flag is set and the body is in kCutWood.
    // Reset then drops an earlier choice, so its next pass claims a new tree.
    body->RefSoldierCutTrees->CuttingTrees = true;
    body->RefSoldierCutTrees->Reset();
    body->Shout(soldier_sounds::FollowReply(PlayerSide()));
  }
}

void SoldierManager::SetArmyTarget() {
  // Changes the objective of the player's own side only, and takes the stronghold that is active
  // at the moment of the order.
  StrategyManager::Of(PlayerSide())->ObjectivePrimary = StrongholdManager::Instance->ActiveStronghold;
}

}  // namespace motti
