/*
 * Every five seconds, until he dies, a commander gathers men, looks for a stronghold, considers
 * artillery and perhaps orders an attack. The search comes before the order because it sets the
 * objective that the order hands out. The men come from the detection child, shown for a moment in
 * each round, and the enemies from the officer's own target list.
 */
#include "infantry/officers/officer_command_ai.h"

#include "artillery/artillery_manager.h"
#include "campaign/stronghold_manager.h"
#include "common/sectors.h"
#include "infantry/officers/officer_ai.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr int kFewestToAttack = 5;
constexpr int kEnemiesWorthShelling = 5;
constexpr float kOrderRange = 15;

void SendAgainst(Ref<Object> objective, SoldierMotor& body) {
  body.CommandObjective = objective;
  body.Opmode3();
}

}  // namespace

// The flare goes to the area that the shelling analysis last set, which starts as kZero.
void OfficerCommandAI::RequestAirSupport() { SpawnFlare(AirSupportFlare(RefOfficerAI->Faction)); }

// By naming himself his own commander he is barred from joining another's men, and his own brain
// stops seeking the side's objective.
void OfficerCommandAI::Started() { RefOfficerAI->FromSoldierMotor->commandingOfficer = Self(); }

void OfficerCommandAI::SwitchedOn() { RestartLoop<&OfficerCommandAI::MainTimer>(); }

Loop OfficerCommandAI::MainTimer() {
  while (true) {
    co_await Seconds(5);
    if (RefOfficerAI->FromSoldierMotor->Dead) co_return;
    MainProcess();
  }
}

void OfficerCommandAI::MainProcess() {
  CommandDetection->Show();
  CallAfter<&OfficerCommandAI::CommandDetectColOff>(0.04f);
  OfficerCommandTacticalAnalysis();
  ArtilleryAndAirSupportAnalysis();
  // The roll is for holding back: at 0.01 he attacks about 99 times in 100.
  if (SoldiersUnderCommand.Count() >= kFewestToAttack && CommandObjective && !random::Chance(BaseAttackChanceFactor)) {
    IssueOrderToSoldiers();
  }
}

void OfficerCommandAI::CommandDetectColOff() { CommandDetection->Hide(); }

void OfficerCommandAI::OfficerCommandTacticalAnalysis() {
  const int sector = WarManager::Instance->ActiveSector;
  if (!sectors::IsOnMainMap(sector)) return;
  DistanceToCommandObjectiveSqr = Squared(10000);
  for (const Ref<Object> stronghold :
       StrongholdManager::Instance->Strongholds(EnemyOf(RefOfficerAI->Faction), sector)) {
    const float distance = DistanceSquared(stronghold->Position(), Position());
    if (distance >= DistanceToCommandObjectiveSqr) continue;
    DistanceToCommandObjectiveSqr = distance;
    // The nearest is measured at any distance but chosen only within range. With a range of 250,
    // one at 300 metres leaves the earlier objective standing.
    if (distance < Squared(BaseAttackRange)) CommandObjective = stronghold;
  }
}

void OfficerCommandAI::IssueOrderToSoldiers() {
  for (const Ref<Object> man : SoldiersUnderCommand) {
    // Men too far off stay on the list and may hear a later order.
    if (IsLiveSoldier(man) && Distance(man->Position(), Position()) < kOrderRange) {
      SendAgainst(CommandObjective, *man->Get<SoldierMotor>());
    }
  }
  SendAgainst(CommandObjective, *RefOfficerAI->FromSoldierMotor);
}

void OfficerCommandAI::ArtilleryAndAirSupportAnalysis() {
  // The exchange sets the flag and tells whether it was set already. The minute's wait thus begins
  // even when the enemies then prove too few.
  if (std::exchange(ArtilleryAirSupportCooldown, true)) return;
  CallAfter<&OfficerCommandAI::ArtAirSupportCooldownOver>(60);

  List<Ref<Object>> enemies = *RefOfficerAI->Targets;
  if (enemies.Count() < kEnemiesWorthShelling) return;
  enemies.RemoveAt(enemies.Count() - 1);  // the one he saw last does not count
  enemies.RemoveMissing();
  // With nobody left, the mean below would divide by zero.
  if (enemies.IsEmpty()) return;
  Vec3 sum = kZero;
  for (const Ref<Object> enemy : enemies) sum += enemy->Position();
  ArtAirSupportTargetArea = sum / static_cast<float>(enemies.Count());
  RequestArtillerySupport();
}

void OfficerCommandAI::ArtAirSupportCooldownOver() { ArtilleryAirSupportCooldown = false; }

void OfficerCommandAI::RequestArtillerySupport() {
  ArtilleryManager::Instance->SetOfficersMark(RefOfficerAI->Faction, ArtAirSupportTargetArea);
  SpawnFlare(ArtillerySupportFlare(RefOfficerAI->Faction));
}

void OfficerCommandAI::SpawnFlare(const Template* flare) { SignalFlare = Spawn(flare, ArtAirSupportTargetArea); }

}  // namespace motti
