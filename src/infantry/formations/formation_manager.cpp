/*
 * Fills formations from the squad's lists, relays orders to the active one, and takes formations
 * apart. A new formation becomes both `Formation` and `ActiveFormation` and goes to the end of
 * `Formations`, where `AddSoldiersToFormation` looks for room. Orders go through `ActiveMotor` and
 * do nothing while no formation is active.
 */
#include "infantry/formations/formation_manager.h"

#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "platform/physics/body.h"
#include "player/player_motor.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

template <class Reply>
void Command(FormationMotor& motor, FormationOpmode order, Reply reply) {
  motor.Opmode = order;
  for (const Ref<Object> man : motor.FromFormationStats->Soldiers) {
    // `reply` is called anew for each man, so the answers need not be the same.
    if (man) man->Get<SoldierMotor>()->Shout(reply());
  }
}

// Undoes what `FootBrain::MoveToFormtion` did to the man. The roster is left to the caller, who is
// still walking through it.
void Dismiss(Object& man) {
  SoldierMotor& body = *man.Get<SoldierMotor>();
  body.InFormation = false;
  man.Detach();
  body.HumanRigidBody->SetDrag(1);
  body.Brain()->Detector()->Show();
}

}  // namespace

void FormationManager::AddSoldiersToFormation() {
  // Having no formation at all counts as full, so there is a last one to join below.
  if (IsLastFull()) NewFormation();
  SoldierManager& squad = *SoldierManager::Instance;
  for (List<Ref<Object>>* men : {&squad.SoldiersFollowing, &squad.SoldiersNear}) {
    for (const Ref<Object> man : *men) {
      const Ref<SoldierMotor> body = man ? man->Get<SoldierMotor>() : nullptr;
      // A man on both lists joins once, as joining sets `InFormation`.
      if (body && !body->InFormation && !body->OnTruck) body->Brain()->MoveToFormtion(*Formations.Last());
    }
    men->Clear();
  }
}

void FormationManager::CreateFormation() { ActiveFormation = Formation; }

void FormationManager::UddateFormationButtons() {
  GameMainUI::Instance->FormationUI->SetShown(!FormationsNear.IsEmpty());
}

bool FormationManager::IsLastFull() const {
  return Formations.IsEmpty() || Formations.Last()->Get<FormationStats>()->IsFull();
}

void FormationManager::BreakFormationAuto(Object& formation) {
  List<Ref<Object>>& roster = formation.Get<FormationStats>()->Soldiers;
  for (const Ref<Object> man : roster) {
    // The men are children of the formation's slots, and have to be detached before it is
    // destroyed.
    if (man) Dismiss(*man);
  }
  roster.Clear();
  DestroyFormation(formation);
}

void FormationManager::DestroyFormation(Object& formation) {
  // The buttons are updated after the removal, because they depend on whether any near formation
  // is left.
  if (FormationsNear.Remove(formation)) UddateFormationButtons();
  Formations.Remove(formation);
  formation.Destroy();
}

void FormationManager::BreakFormation() {
  if (ActiveFormation) BreakFormationAuto(*ActiveFormation);
}

void FormationManager::FormationFollow() {
  if (const Ref<FormationMotor> motor = ActiveMotor())
    Command(*motor, FormationOpmode::kFollow, soldier_sounds::TroopFollowReply);
}

void FormationManager::FormationStay() {
  if (const Ref<FormationMotor> motor = ActiveMotor())
    Command(*motor, FormationOpmode::kHold, soldier_sounds::TroopStayReply);
}

void FormationManager::FormationChargeForward() {
  const Ref<FormationMotor> motor = ActiveMotor();
  if (!motor) return;
  const PlayerMotor& player = *PlayerMotor::Instance;
  // Fixed when the order is given: for a player at (10, 0, 0) who faces along z it is (10, 0, 50),
  // wherever he turns later.
  motor->TargetWaypoint = player.PlayerPos + player.Self().Forward() * 50.0f;
  Command(*motor, FormationOpmode::kAdvance, [] { return soldier_sounds::TroopChargeReply(PlayerSide()); });
}

void FormationManager::FormationLine() {
  if (const Ref<FormationMotor> motor = ActiveMotor()) {
    // `FormationMotor::Frame` marches in every mode but this one, so the men change places where
    // they stand.
    motor->Opmode = FormationOpmode::kHold;
    motor->Line();
  }
}

void FormationManager::FormationColoumn() {
  if (const Ref<FormationMotor> motor = ActiveMotor()) {
    motor->Opmode = FormationOpmode::kHold;
    motor->Coloumn();
  }
}

void FormationManager::NewFormation() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  ActiveFormation = Formation = Spawn(FormationPrefab(PlayerSide()), player.PlayerPos, FromHeading(player.RotationY));
  Formations.Add(Formation);
  UddateFormationButtons();
  ActiveMotor()->Line();
}

Ref<FormationMotor> FormationManager::ActiveMotor() const {
  return ActiveFormation ? ActiveFormation->Get<FormationMotor>() : nullptr;
}

}  // namespace motti
