/*
 * Decides for a land vehicle in two rhythms. A slow loop changes the mode and the waypoint, while
 * the physics step burns flame fuel, works out the angles to target and waypoint, and pulses the
 * detector before a new target is chosen. Opmode ties the two together: the loop sets it, and the
 * step reads from it which angles are needed. Gun laying and firing run only when called from
 * outside these rhythms.
 */
#include "vehicles/tanks/tank_ai.h"

#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "campaign/strategy_manager.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "infantry/targets.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

constexpr float kBailOutHP = 30;
constexpr float kObjectiveReach = 75;
constexpr float kWaypointReach = 50;
constexpr int kStepsPerPulse = 90;
constexpr int kPulseSteps = 2;
constexpr float kNoTargetDistanceSqr = 10'000'000;
constexpr float kLevelRange = 200;    // at which the gun is laid level
constexpr float kEdgeLookAhead = 80;  // metres: more than a tank needs to turn about

// Only soldiers and vehicles are fired at: the player on foot is neither.
bool IsLiveTarget(Ref<Object> target) { return IsLiveSoldier(target) || IsLiveVehicle(target); }

}  // namespace

void TankAI::SwitchedOn() {
  // StopAI leaves Passive set, so switching the component on again ends here and does not revive
  // the loop.
  if (RefTankControl->Passive) return Disable();
  if (RefTankMotor->PlayerDriving) return;
  Opmode = TankOpmode::kAdvance;
  RestartLoop<&TankAI::MainTimer>();
}

void TankAI::Started() {
  home_ = Position();
  const TankControl& tank = *RefTankControl;
  // A truck gets riders only while its gunner is present; for other kinds the subtype alone
  // decides.
  const bool has_riders =
      tank.Type == VehicleKind::kTruck ? MG_GunnerPresent : tank.SubType == TankControl::kCarriesRiders;
  if (has_riders && !tank.Passive && !RefTankMotor->PlayerDriving) SpawnSoldierCrew();
}

void TankAI::StopAI() {
  StopAllLoops();
  RefTankControl->Passive = true;
  Disable();
}

void TankAI::TruckMacgineGunnerDead() {
  MG_GunnerPresent = false;
  RefGatlingGunAI->StopAI();
}

Loop TankAI::MainTimer() {
  while (true) {
    // A propeller sled chooses no mode here: its loop only switches the gun back on when nobody
    // has taken over the driving and it is not destroyed.
    if (RefTankControl->Type != VehicleKind::kPropellerSled) {
      UpdateAI();
      TurnBackFromTheEdge();
    } else if (!RefTankMotor->PlayerDriving && !RefTankControl->Destroyed && !RefGatlingGunControl->IsEnabled()) {
      RefGatlingGunControl->Enable();
      RefGatlingGunAI->Enable();
    }
    const bool alert = Opmode == TankOpmode::kEngage || Opmode == TankOpmode::kToObjective;
    co_await Seconds(alert ? 0.25f : 1);
  }
}

void TankAI::UpdateAI() {
  // A damaged vehicle takes a 5 percent chance on each pass, so the crew leaves sooner when the
  // loop runs at its quick pace.
  if (RefTankControl->HP <= kBailOutHP && random::Chance(0.05f)) CrewFleeTank();
  const auto within = [this](float reach) { return DistanceSquared(Position(), Waypoint) < Squared(reach); };
  switch (Opmode) {
    case TankOpmode::kHold:
    case TankOpmode::kAdvance: {
      // Remembered because the nested call below changes Opmode before this is tested.
      const bool advancing = Opmode == TankOpmode::kAdvance;
      if (TargetMain) {
        Opmode = TankOpmode::kEngage;
        // Runs the engage case at once instead of a pass later. That case does not call back, so
        // the nesting ends after one level, though the chance to bail out is taken twice.
        UpdateAI();
      }
      if (advancing) HeadForObjective();
      break;
    }
    case TankOpmode::kEngage:
      if (!TargetMain) Opmode = TankOpmode::kAdvance;
      // With an objective this replaces the mode just set by kToObjective; without one the mode
      // stays. The target is kept either way, so the vehicle can aim while it travels.
      HeadForObjective();
      break;
    case TankOpmode::kToObjective: {
      const bool called_off = Faction != Side::kNone && !StrategyManager::Of(Faction)->ObjectivePrimary;
      if (called_off || within(kObjectiveReach)) Opmode = TankOpmode::kAdvance;
      break;
    }
    case TankOpmode::kFollowPlayer:
      Waypoint = PlayerMotor::Instance->PlayerPos;
      break;
    case TankOpmode::kToWaypoint:
      if (within(kWaypointReach)) Opmode = TankOpmode::kAdvance;
      break;
  }
}

// A wandering tank, or one sent to a point beyond the land, would otherwise drive off the map and fall.
void TankAI::TurnBackFromTheEdge() {
  // A holding vehicle does not move by itself, and a driving player may go where he likes.
  if (Opmode == TankOpmode::kHold || RefTankMotor->PlayerDriving) return;
  if (TerrainAt(Position() + Level(Self().Forward()) * kEdgeLookAhead)) return;
  Waypoint = home_;
  Opmode = TankOpmode::kToWaypoint;
}

void TankAI::HeadForObjective() {
  if (Faction == Side::kNone) return;
  const Ref<Object> objective = StrategyManager::Of(Faction)->ObjectivePrimary;
  if (!objective) return;
  // A fresh offset of up to 20 metres each way keeps vehicles with one objective from heading for
  // the same spot.
  Waypoint = objective->Position() + Vec3{random::Int(-20, 20), 0, random::Int(-20, 20)};
  Opmode = TankOpmode::kToObjective;
}

void TankAI::Step() {
  // Comes before the test for the player, so his flamethrower uses up fuel as well.
  BurnFlameFuel();
  if (RefTankMotor->PlayerDriving) return;
  // These comparisons rely on the order of TankOpmode: modes from kEngage up need the angle to the
  // target, and those from kToObjective up also need one to a waypoint. A new mode must be placed
  // accordingly.
  if (Opmode >= TankOpmode::kEngage) EulerAngleLocalToTarget = TargetMain ? BearingTo(TargetMain->Position()) : 0;
  if (Opmode >= TankOpmode::kToObjective) EulerAngleLocalToWaypoint = BearingTo(Waypoint);
  PulseDetector();
}

void TankAI::BurnFlameFuel() {
  TankControl& tank = *RefTankControl;
  if (!tank.FlameThrowerFiring) return;
  tank.FlameFuel = std::max(tank.FlameFuel - kStepTime, 0.0f);
  if (tank.FlameFuel == 0) tank.FlameThrowerOff();
}

float TankAI::BearingTo(Vec3 point) const {
  const Pose& pose = Self().WorldPose();
  const Vec3 way = point - pose.Position;
  const float angle = AngleBetween(Rotate(pose.Rotation, kForward), way);
  // The angle between two directions has no sign, so the side is taken from the hull's right: a
  // point square to the left gives -90, one to the right 90.
  return Dot(Rotate(pose.Rotation, kRight), way) < 0 ? -angle : angle;
}

void TankAI::PulseDetector() {
  if (++frame_counter_ >= kStepsPerPulse) {
    frame_counter_ = 0;
    // The detector stays shown for two steps and is then hidden, and only after that is the target
    // chosen. The cycle repeats every 90 steps.
    Detect->Show();
  } else if (frame_counter_ == kPulseSteps && Detect->IsShown()) {
    Detect->Hide();
    TargetSelection();
  }
}

void TankAI::TargetSelection() {
  // Starts at the square of about 3,160 metres, so a candidate farther away than that is not
  // chosen.
  TargetMainDistanceSqr = kNoTargetDistanceSqr;
  // The nearest wins even if it is out of range, and so dropped from the list.
  const Vec3 here = Position();
  Targets.RemoveIf([&](Ref<Object> target) {
    if (!IsLiveTarget(target)) return true;
    const float distance_sqr = DistanceSquared(here, target->Position());
    if (distance_sqr < TargetMainDistanceSqr) {
      TargetMainDistanceSqr = distance_sqr;
      TargetMain = target;
    }
    return distance_sqr > Squared(MaxTargetDistance);
  });
  // If the list offered nobody, the earlier target is kept for as long as it lives.
  if (!IsLiveTarget(TargetMain)) TargetMain = nullptr;
}

void TankAI::SetGunElevationToTarget() {
  if (TargetMain) {
    TargetMainDistanceSqr = DistanceSquared(Position(), TargetMain->Position());
    TargetMainDistance = std::sqrt(TargetMainDistanceSqr);
    TargetHeightDiff = Position().y - TargetMain->Position().y;
  }
  // At 100 metres the first part gives 1.2 to 1.5, at 300 metres -1.2 to -1.5. A target 10 metres
  // lower adds 1, one 10 metres higher takes away 2. Without a target the last distance and height
  // are used again.
  BarrelElevation = (kLevelRange - TargetMainDistance) * random::Float(0.012f, 0.015f) +
                    TargetHeightDiff * (TargetHeightDiff < 0 ? 0.2f : 0.1f);
  Object& barrel = *RefTankMotor->GunBarrel;
  if (RefTankControl->BM13RocketArtillery) {
    Vec3 angles = barrel.LocalAngles();
    // At 200 metres the angle falls between -15 and -22; at 100 metres it is held to at least 10
    // degrees from level.
    angles.x = TargetMain ? Clamp(-random::Float(0.075f, 0.11f) * TargetMainDistance, -35, -10) : random::Float(15, 30);
    barrel.SetLocalAngles(angles);
  } else {
    barrel.SetLocalAngles({BarrelElevation + random::Float(-2, 2), 180 + random::Float(-2, 2), 0});
  }
}

Object& TankAI::SpawnSoldier(const Template* kind, Vec3 local_position) const {
  Object& soldier = Spawn(kind, Self().ToWorld(local_position), FromHeading(Self().Heading()));
  soldier.Get<SoldierMotor>()->Sector = RefTankMotor->Sector;
  return soldier;
}

void TankAI::CrewFleeTank() {
  const auto bail_out = [this](const Template* kind, Vec3 place, float least_morale, float most_morale) {
    SpawnSoldier(kind, place).Get<SoldierMotor>()->Morale = random::Float(least_morale, most_morale);
  };
  // The crew is set to zero as it is read, so a second call puts nobody out.
  const int crew = std::exchange(RefTankControl->Crew, 0);
  if (crew > 0) bail_out(TankCommanderPrefab, {2.5f, 0, 0}, 25, 50);
  if (crew > 1) bail_out(TankGunnerPrefab, {-2.5f, 0, 0}, 15, 40);
  if (crew > 2) bail_out(TankDriverPrefab, {0, 0, -4}, 5, 25);
  // The fourth man is a second gunner, who appears at the driver's place.
  if (crew == 4) bail_out(TankGunnerPrefab, {0, 0, -4}, 15, 40);
}

void TankAI::SpawnSoldierCrew() {
  TankControl& tank = *RefTankControl;
  const SoldierManager& kinds = *SoldierManager::Instance;
  const auto seat = [&](int number, const Template* kind) {
    tank.SeatSoldier(SpawnSoldier(kind, tank.SoldierPositions[number]), number);
  };
  seat(0, kinds.RiflemanPrefab(Faction));
  seat(1, BySide(Faction, kinds.SMGFinnishPrefab, kinds.SovietSoldierPrefab));
  // The third seat is filled half the time at most, and not on a rider-carrying vehicle of a side
  // other than the Finnish.
  if (random::Chance(0.5f) && (Faction == Side::kFinnish || tank.SubType != TankControl::kCarriesRiders)) {
    seat(2, BySide(Faction, kinds.SniperFinnishPrefab, kinds.MGSovietPrefab));
  }
}

void TankAI::FireCannon() { RefTankControl->FireShot(); }

void TankAI::FireSalvoMG() {
  // One round leaves at once and three follow at 0.2 second intervals, four in all.
  FireShotMG();
  for (const float delay : {0.2f, 0.4f, 0.6f}) CallAfter<&TankAI::FireShotMG>(delay);
}

void TankAI::FireShotMG() { RefTankControl->FireMG(); }

}  // namespace motti
