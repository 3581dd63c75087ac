// What the pilot decides to do. How he flies it is in airplane_ai_manoeuvres.cpp.
#include "vehicles/aircraft/airplane_ai.h"

#include "campaign/stronghold_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/physics.h"
#include "shell/game_manager.h"
#include "shell/war_manager.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_motor.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

using enum Manoeuvre;
using enum PilotOpmode;

constexpr float kAirborneHeight = 20;
// MainTimer crashes an airplane that has sunk below this height, so one that slips under the
// ground does not fly on there.
constexpr float kLostHeight = -50;
constexpr float kLowestAttackHeight = 60;
constexpr float kFlareAttackRange = 350;
constexpr float kPursuitRange = 1000;
constexpr float kAirSupportSeconds = 120;
constexpr int kRearBase = 2;

// Strongholds change hands, so a list may be shorter than it was at the start.
Ref<Object> ItemOrLast(const List<Ref<Object>>& places, int index) {
  // Null comes back only for an empty list. Index 2 in a list of two gives the second item, so
  // callers have to test for null but not for the length.
  return places.IsEmpty() ? nullptr : places[std::min(index, places.Count() - 1)];
}

Ref<Object> Stronghold(Side side, int sector, int index) {
  return ItemOrLast(StrongholdManager::Instance->Strongholds(side, sector), index);
}

Ref<Object> HomeAirfield(Side side) { return ItemOrLast(AirplaneManager::Instance->Airfields(side), 0); }

// Both sides make for a Finnish stronghold.
Ref<Object> FirstWaypoint(Side side, int sector) {
  // The order matters: Summa gets the pilot's own airfield, whatever the tests below would say of
  // it. A null result is allowed, as Patrol then falls back on StartAirfield.
  if (sector == sectors::kSumma) return HomeAirfield(side);
  const bool contested = sectors::IsOnMainMap(sector) || (sector >= sectors::kRaateRoad && sector <= sectors::kAirWar);
  return contested ? Stronghold(Side::kFinnish, sector, 0) : nullptr;
}

// A pilot who follows a waypoint or a pursuit beyond the ground would fly on for good.
bool IsOverTheMap(const Object& place) { return bool(TerrainAt(place.Position())); }

bool IsSoldierOrVehicle(const Object& target) {
  // A flare is neither of these, and so GroundAttack drops it as a target once the player's mark
  // is no longer active.
  return target.GetInParents<TankControl>() || target.Get<SoldierMotor>();
}

}  // namespace

// A passive airplane gets no engine start, and so no decisions from MainTimer. For the others a
// bomber warms up for 20 seconds and the rest for 16; a delayed take-off makes that 30 and 26.
void AirplaneAI::Started() {
  const AirplaneControl& airplane = *RefAirplaneControl;
  if (UpdateTime == 0) UpdateTime = 1;
  if (!airplane.Passive) {
    const float warm_up = airplane.IsBomber() ? 20 : 16;
    CallAfter<&AirplaneAI::EngineStartAI>(airplane.DelayedTakeOff ? warm_up + 10 : warm_up);
  }
  if (Faction == Side::kNone) return;
  Waypoint = FirstWaypoint(Faction, WarManager::Instance->ActiveSector);
  // An airfield that was set beforehand is kept. Outside the campaign this also keeps the waypoint
  // from above, since ChooseHome is what points it at the enemy's rear base.
  if (!StartAirfield) ChooseHome();
}

void AirplaneAI::ChooseHome() {
  if (GameManager::Instance->IsCampaign()) {
    StartAirfield = HomeAirfield(Faction);
  } else {
    StartAirfield = Stronghold(Faction, sectors::kSandbox, kRearBase);
    Waypoint = Stronghold(EnemyOf(Faction), sectors::kSandbox, kRearBase);
  }
}

void AirplaneAI::EngineStartAI() {
  if (WarManager::Instance->ActiveSector == sectors::kAirWar) Waypoint = FirstWaypoint(Faction, sectors::kAirWar);
  // The warm-up lasts many seconds, in which the player may have taken the controls or the
  // airplane may have been destroyed. PlayerTakeOverControls can only stop a loop that runs
  // already, so this test keeps the pilot from starting one afterwards.
  if (!RefAirplaneControl->PilotAI || RefAirplaneControl->Destroyed) return;
  RefAirplaneControl->EngineOn = true;
  StartLoop<&AirplaneAI::MainTimer>();
  UpdateAI();
}

Loop AirplaneAI::MainTimer() {
  while (true) {
    co_await Seconds(UpdateTime);
    UpdateAI();
    // Set after the decision, so that the next wait suits the mode just chosen: four decisions a
    // second in a fight, one a second otherwise.
    UpdateTime = IsAttacking() ? 0.25f : 1;
    // Crash ends in PlaneDestroyed, which stops the pilot's loops, this one among them.
    if (Position().y < kLostHeight) RefAirplaneControl->Crash();
  }
}

void AirplaneAI::PlayerTakeOverControls() {
  RefAirplaneControl->PilotAI = false;
  RefAirplaneMotor->EngineThrottle = 0;
  StopLoop<&AirplaneAI::MainTimer>();
}

void AirplaneAI::PilotEscapeCrashedPlane() {
  const Vec3 beside = AboveGround(Self().ToWorld(kRight * 3.0f));
  Pilot = Spawn(RefAirplaneControl->PilotPrefab, beside, FromHeading(Self().Heading() + 90));
}

// One step of the pilot's state machine. The first call only moves him from kStarting to kTakeOff,
// so the stick is first touched at the following decision.
void AirplaneAI::UpdateAI() {
  switch (Opmode) {
    case kStarting:
      return SetMode(kTakeOff);
    case kTakeOff:
      return TakeOff();
    case kPatrol:
      return Patrol();
    case kAirCombat:
      return AirCombat();
    case kGroundAttack:
      return GroundAttack();
  }
}

// Unless told otherwise a new mode begins with kLevel. An attack therefore starts by steadying the
// airplane, and Leveling passes on to kAttack when nose and wings are close enough to level.
void AirplaneAI::SetMode(PilotOpmode opmode, Manoeuvre manoeuvre) {
  Opmode = opmode;
  FlightMode = manoeuvre;
}

// The nested UpdateAI runs a whole step of the new mode and then returns to the caller, which
// carries on with the FlightMode that this step left behind. Code after a call must not assume
// that the mode is still its own.
void AirplaneAI::SwitchAtOnce(PilotOpmode opmode) {
  SetMode(opmode);
  UpdateAI();
}

void AirplaneAI::TakeOff() {
  // Throttle up and nose slightly raised until the airplane is above kAirborneHeight. Both inputs
  // have to be zeroed on leaving, because a stick keeps its last value.
  v = 1;
  vR = -0.1f;
  if (Position().y <= kAirborneHeight) return;
  SetMode(kPatrol);
  RefAirplaneMotor->EngineThrottle = 0.75f;
  v = vR = 0;
}

void AirplaneAI::Patrol() {
  // An attack makes its target the waypoint: wrecks and corpses do not last, and a fleeing airplane leads off the map.
  if (!Waypoint || !IsOverTheMap(*Waypoint)) Waypoint = StartAirfield;
  AngleToWaypointVertical = 0;
  // Height comes before everything else: while he is too low the pilot picks no new target and
  // answers no flare from here.
  if (Position().y < GroundAvoidanceAltitude) {
    FlightMode = kAvoidGround;
  } else {
    ChoosePatrolTask();
  }

  if (FlightMode == kToWaypoint) {
    WaypointDistanceCalc();
    AngleToWaypointCalc();
    NavigateToWaypoint();
    if (AirSupporting && WaypointDistanceSqr < Squared(kFlareAttackRange)) AttackGroundTarget();
  } else if (FlightMode == kAvoidGround) {
    GroundAvoidance();
  } else if (FlightMode == kLevel) {
    Leveling();
  }
}

// A pilot on air support looks for no new targets of his own, and bombers never pick one in the
// air here. An airplane outranks a ground target. A flare that he has answered is itself
// TargetMainGround, so it leads him into kGroundAttack as well.
void AirplaneAI::ChoosePatrolTask() {
  if (AirSupporting) {
    if (!AirplaneManager::Instance->PlayerMarkPosActive) AirsupportStop();
  } else if (IsCalledByFlare()) {
    AirsupportRequest();
  } else {
    if (!RefAirplaneControl->IsBomber()) TargetSelectionAir();
    TargetSelectionGround();
  }

  if (TargetMainAir) {
    SwitchAtOnce(kAirCombat);
  } else if (TargetMainGround) {
    SwitchAtOnce(kGroundAttack);
  } else if (Waypoint) {
    WaypointDistanceCalc();
    // Inside PatrolRange he flies straight on, and only beyond it does he turn back, so he keeps
    // crossing the area around the waypoint. Both sides are squares, which saves the root.
    FlightMode = WaypointDistanceSqr > Squared(PatrolRange) ? kToWaypoint : kLevel;
  }
}

void AirplaneAI::WaypointDistanceCalc() {
  if (Waypoint) WaypointDistanceSqr = LengthSquared(Level(Waypoint->Position() - Position()));
}

// Selection keeps a target that is already set and analysis may then drop it, so one given up is
// not replaced in the same step. The pilot goes over to his ground target if he has one, otherwise
// to patrol.
void AirplaneAI::AirCombat() {
  TargetSelectionAir();
  TargetAnalysisAir();
  if (!TargetMainAir) TargetMainGround ? SwitchAtOnce(kGroundAttack) : SetMode(kPatrol);
  // Tested after the choice of mode, since SetMode would overwrite the manoeuvre with kLevel.
  if (Position().y < GroundAvoidanceAltitude) FlightMode = kAvoidGround;

  if (FlightMode == kAvoidGround) {
    GroundAvoidance();
  } else if (FlightMode == kAttack) {
    AttackAirTarget();
  } else if (FlightMode == kLevel) {
    Leveling();
  }
}

void AirplaneAI::GroundAttack() {
  // The floor is lower limit 60 here and not GroundAvoidanceAltitude, but the climb that it starts
  // still ends only 5 above GroundAvoidanceAltitude.
  if (Position().y < kLowestAttackHeight) FlightMode = kAvoidGround;
  // While the mark is active the tests below are skipped, for pilots of both sides. Otherwise the
  // last one would drop the flare as a target.
  if (AirplaneManager::Instance->PlayerMarkPosActive) {
    if (!AirSupporting && IsCalledByFlare()) AirsupportRequest();
  } else if (TargetMainAir) {
    SwitchAtOnce(kAirCombat);
  } else if (!TargetMainGround) {
    SwitchAtOnce(kPatrol);
  } else if (!IsSoldierOrVehicle(*TargetMainGround)) {
    // Not at once: the patrol might pick the same target again.
    TargetMainGround = nullptr;
    SetMode(kPatrol);
  }

  if (FlightMode == kAvoidGround) {
    GroundAvoidance();
  } else if (FlightMode == kAttack) {
    // At four decisions a second this makes about one attack step in 2.5 seconds. In between,
    // Leveling leaves the yaw alone, so the turn begun by the last attack step goes on.
    random::Chance(0.1f) ? AttackGroundTarget() : Leveling();
  } else if (FlightMode == kLevel) {
    Leveling();
  }
}

bool AirplaneAI::IsCalledByFlare() const {
  return AirplaneManager::Instance->PlayerMarkPosActive && Faction == PlayerSide();
}

void AirplaneAI::AirsupportRequest() {
  const Ref<Object> flare = AirplaneManager::Instance->PlayerMarkAirsupportFlare;
  if (!flare) return AirsupportStop();
  Waypoint = TargetMainGround = flare;
  CallAfter<&AirplaneAI::AirsupportStop>(kAirSupportSeconds);
  AirSupporting = true;
  SetMode(kPatrol, kToWaypoint);
}

void AirplaneAI::AirsupportStop() {
  // Without this an early stop would leave the 120-second call pending, and it would cut short the
  // next request.
  Cancel<&AirplaneAI::AirsupportStop>();
  Waypoint = StartAirfield;
  AirSupporting = false;
}

// The list is only renewed every few seconds: a pilot who picked an airplane that he has just given up would fly
// straight on, neither chasing it nor patrolling.
void AirplaneAI::TargetSelectionAir() {
  if (TargetMainAir) return;
  for (int i = 0; i < TargetsAir.Count(); ++i) {
    // The first airplane in the list that qualifies is taken, not the nearest.
    if (IsWorthPursuing(TargetsAir[i])) return void(TargetMainAir = TargetsAir[i]);
  }
}

bool AirplaneAI::IsWorthPursuing(const Ref<Object>& target) const {
  // Distance is measured on the level, so height does not count. Whatever gets into TargetsAir
  // needs an AirplaneControl on itself or a parent, as the result is used without a test.
  return target && LengthSquared(Level(target->Position() - Position())) <= Squared(kPursuitRange) &&
         IsOverTheMap(*target) && !target->GetInParents<AirplaneControl>()->Destroyed;
}

void AirplaneAI::TargetSelectionGround() {
  if (!TargetMainGround && !TargetsGround.IsEmpty()) TargetMainGround = random::Pick(TargetsGround);
}

void AirplaneAI::TargetAnalysisAir() {
  if (!TargetMainAir) return;
  DistanceSqrToTargetMainAir = LengthSquared(Level(TargetMainAir->Position() - Position()));
  if (!IsWorthPursuing(TargetMainAir)) TargetMainAir = nullptr;
}

void AirplaneAI::TargetAnalysisGround() {
  // The ground distance stands still while there is an air target, so it may be old when the pilot
  // comes back to it.
  if (TargetMainAir || !TargetMainGround) return;
  DistanceSqrToTargetMainGround = LengthSquared(Level(TargetMainGround->Position() - Position()));
}

void AirplaneAI::TargetDetectGroundColliderOn() {
  TargetsGround.Clear();
  DetectGround->Show();
}

// Hiding the detector leaves its list as it is, and the pilot chooses from that until the next
// switching on.
void AirplaneAI::TargetDetectGroundColliderOff() { DetectGround->Hide(); }

void AirplaneAI::TargetDetectAirColliderOn() {
  TargetsAir.Clear();
  DetectAir->Show();
}

void AirplaneAI::TargetDetectAirColliderOff() { DetectAir->Hide(); }

}  // namespace motti
