/*
 * Every six seconds this checks the player's distance, may set off for the side's objective, and
 * sorts the enemies that the detector has put in `Targets`. Enemies in range halt the march and
 * are passed to the men, and one that comes too close breaks the formation up. Being switched on
 * restarts the timers.
 */
#include "infantry/formations/formation_ai.h"

#include "campaign/strategy_manager.h"
#include "infantry/formations/formation_ctrl.h"
#include "infantry/formations/formation_manager.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr int kStepsBetweenPulses = 120;
constexpr float kFiringRange = 60;
constexpr float kMeleeRange = 15;

}  // namespace

void FormationAI::SwitchedOn() {
  StopAllLoops();
  CallAfter<&FormationAI::StartMainTimer>(random::Float(0, 0.5f));
  // The random start keeps formations from all sensing on the same step.
  FixedFrameCount = random::Int(0, kStepsBetweenPulses + 1);
  CallAfter<&FormationAI::DisableByPlayerRange>(0.1f);
}

void FormationAI::Step() {
  const bool due = ++FixedFrameCount >= kStepsBetweenPulses;
  if (due) FixedFrameCount = 0;
  FormationDetect->SetShown(due);
}

void FormationAI::StartMainTimer() { RestartLoop<&FormationAI::MainTimer>(); }

Loop FormationAI::MainTimer() {
  while (true) {
    co_await Seconds(6);
    DisableByPlayerRange();
    StrategicObjectiveCheck();
    // Left alone during an advance, so it keeps a place from before the march.
    if (FromFormationMotor->Opmode != FormationOpmode::kAdvance) RetreatPostion = Position();
    if (!Targets->IsEmpty()) TargetAnalysis();
  }
}

void FormationAI::DisableByPlayerRange() { FromFormationCTRL->DisableByPlayerRange(); }

void FormationAI::StrategicObjectiveCheck() {
  FormationMotor& motor = *FromFormationMotor;
  if (motor.Opmode != FormationOpmode::kHold || motor.Sector != WarManager::Instance->ActiveSector) return;
  const Ref<Object> objective = Faction == Side::kNone ? nullptr : StrategyManager::Of(Faction)->ObjectivePrimary;
  if (!objective) return;
  motor.TargetWaypoint = PlaceAround(*objective);
  motor.Opmode = FormationOpmode::kAdvance;
}

void FormationAI::TargetAnalysis() {
  TargetsToRemove.Clear();
  for (const Ref<Object> target : *Targets) {
    const bool gone = !target || (target->Get<SoldierMotor>() && !IsLiveSoldier(target));
    if (gone || Distance(target->Position(), Position()) > kFiringRange) {
      // Collected here and removed after the loop, since taking entries out of the list would
      // upset the walk through it.
      TargetsToRemove.Add(target);
    } else if (Distance(target->Position(), Position()) < kMeleeRange) {
      FormationManager::Instance->BreakFormationAuto(Self());
    }
  }
  for (const Ref<Object> target : TargetsToRemove) Targets->Remove(target);
  if (Targets->IsEmpty()) return;
  SendTargetsToSoldier();
  // This follows the objective check in the same round, so an enemy in range overrides a march
  // just begun.
  FromFormationMotor->Opmode = FormationOpmode::kHold;
}

void FormationAI::SendTargetsToSoldier() {
  for (const Ref<Object> man : FromFormationStats->Soldiers) {
    // The men share the list itself, not a copy, so what the detector adds later reaches them too.
    if (man) man->Get<SoldierMotor>()->Brain()->Targets = Targets;
  }
}

}  // namespace motti
