// The brain of a land vehicle. It picks the nearest enemy, decides where to go, lays the gun, seats the riders and lets
// the crew bail out. TankMotor acts on its angles.
#pragma once

#include "common/side.h"
#include "platform/core/core.h"

namespace motti {

class GatlingGunAI;
class GatlingGunControl;
class TankControl;
class TankMotor;

enum class TankOpmode {
  kHold = 0,
  kAdvance = 1,
  kEngage = 2,
  kToObjective = 3,
  kFollowPlayer = 4,
  kToWaypoint = 5,
};

class TankAI final : public Component {
 public:
  void UpdateAI();
  void TargetSelection();
  void SetGunElevationToTarget();
  void CrewFleeTank();
  // For good: the vehicle is left passive.
  void StopAI();
  void TruckMacgineGunnerDead();
  void FireCannon();
  void FireSalvoMG();

  Ref<TankControl> RefTankControl;
  Ref<TankMotor> RefTankMotor;
  Side Faction = Side::kNone;

  Ref<Object> TargetMain;
  List<Ref<Object>> Targets;
  float MaxTargetDistance = 0;
  float TargetMainDistanceSqr = 10'000;
  float TargetMainDistance = 0;  // when the gun was last laid
  float TargetHeightDiff = 0;    // positive when the target is lower
  float BarrelElevation = 0;
  Ref<Object> Detect;
  Ref<Object> FlameTankFlameCol;

  float EulerAngleLocalToTarget = 0;  // degrees from the hull's nose, positive to the right
  float EulerAngleLocalToWaypoint = 0;
  Vec3 Waypoint = kZero;
  TankOpmode Opmode = TankOpmode::kHold;

  Ref<GatlingGunAI> RefGatlingGunAI;
  Ref<GatlingGunControl> RefGatlingGunControl;
  bool MG_GunnerPresent = false;
  const Template* TankCommanderPrefab = nullptr;
  const Template* TankGunnerPrefab = nullptr;
  const Template* TankDriverPrefab = nullptr;

 private:
  void SwitchedOn() override;
  void Started() override;
  void Step() override;
  Loop MainTimer();

  void HeadForObjective();
  void TurnBackFromTheEdge();
  void BurnFlameFuel();
  void PulseDetector();
  float BearingTo(Vec3 point) const;
  void SpawnSoldierCrew();
  Object& SpawnSoldier(const Template* kind, Vec3 local_position) const;
  void FireShotMG();

  int frame_counter_ = 0;  // steps since the detector's last pulse
  Vec3 home_ = kZero;      // where it first stood, to fall back to
};

}  // namespace motti
