// The pilot of an airplane. He takes off, patrols, fights in the air, attacks the ground and answers the player's
// flare, all through the same four stick inputs that the player has.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class AirplaneControl;
class AirplaneMotor;

enum class PilotOpmode { kStarting = 0, kPatrol = 1, kAirCombat = 2, kGroundAttack = 3, kTakeOff = 4 };
enum class Manoeuvre { kNone = 0, kLevel = 1, kAttack = 2, kAvoidGround = 3, kToWaypoint = 4 };

class AirplaneAI final : public Component {
 public:
  void UpdateAI();
  void PlayerTakeOverControls();
  void AirsupportRequest();
  void AirsupportStop();
  void PilotEscapeCrashedPlane();
  // Switching a detector on empties its list.
  void TargetDetectGroundColliderOn();
  void TargetDetectGroundColliderOff();
  void TargetDetectAirColliderOn();
  void TargetDetectAirColliderOff();

  Ref<AirplaneControl> RefAirplaneControl;
  Ref<AirplaneMotor> RefAirplaneMotor;
  Side Faction = Side::kNone;
  PilotOpmode Opmode = PilotOpmode::kStarting;
  Manoeuvre FlightMode = Manoeuvre::kNone;
  bool AirSupporting = false;

  float v = 0;   // the throttle's rate
  float h = 0;   // yaw
  float vR = 0;  // pitch, positive for nose down
  float hR = 0;  // roll

  float GroundAvoidanceAltitude = 0;
  Ref<Object> Waypoint;
  float PatrolRange = 0;
  float WaypointDistanceSqr = 0;  // on the level
  float AngleToWaypoint = 0;      // degrees, positive to the right
  float AngleToWaypointVertical = 0;
  bool CooldownGroundAttack = false;
  float UpdateTime = 1;  // seconds between decisions

  Ref<Object> DetectGround;
  Ref<Object> DetectAir;
  Ref<Object> TargetMainGround;
  Ref<Object> TargetMainAir;
  float DistanceSqrToTargetMainGround = 0;
  float DistanceSqrToTargetMainAir = 0;
  List<Ref<Object>> TargetsGround;
  List<Ref<Object>> TargetsAir;
  Ref<Object> StartAirfield;
  Ref<Object> Pilot;  // the crewman who got out of the wreck

 private:
  void Started() override;
  void ChooseHome();
  void EngineStartAI();
  Loop MainTimer();

  void SetMode(PilotOpmode opmode, Manoeuvre manoeuvre = Manoeuvre::kLevel);
  // The same, acted on without waiting for the next decision.
  void SwitchAtOnce(PilotOpmode opmode);
  void TakeOff();
  void Patrol();
  void ChoosePatrolTask();
  void WaypointDistanceCalc();
  void AirCombat();
  void GroundAttack();
  bool IsCalledByFlare() const;
  void TargetSelectionAir();
  bool IsWorthPursuing(const Ref<Object>& target) const;
  void TargetSelectionGround();
  void TargetAnalysisAir();
  void TargetAnalysisGround();

  void Leveling();
  void GroundAvoidance();
  void NavigateToWaypoint();
  void AttackAirTarget();
  void AttackGroundTarget();
  void Strafe();
  void BomberCheckGroundTargetsNear();
  void AngleToWaypointCalc();
  void AngleToWaypointCalcVertical();
  // Leaves the stick as it is while the wings are within `tolerance` degrees of level, and tells whether they are.
  bool CorrectBank(float stick, float tolerance);
  // Yaws towards the waypoint, or centres yaw and roll; tells whether it is turning.
  bool YawToWaypoint();
  float ByPitch(float nose_down, float nose_up, float level = 0) const;
  bool IsAttacking() const { return Opmode == PilotOpmode::kAirCombat || Opmode == PilotOpmode::kGroundAttack; }

  void CooldownGroundAttackOff() { CooldownGroundAttack = false; }
  void FireMG();
  void FireRocket();
  void DropBomb();
};

}  // namespace motti
