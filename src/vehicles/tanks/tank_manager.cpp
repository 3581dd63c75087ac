/*
 * Restores each side's numbers and turns the player's orders into opmodes and waypoints written to
 * the brains. Three seconds after creation RegisterTanks takes each side's count as its full
 * strength; once a minute MainTimer compares the list with it and spawns from the queue of losses.
 * EnterTank and ExitTank both work on ActiveTank, which must be set, and must alternate, because
 * SetDriver scales the command range up and down. The follow order fills TanksFollowing, forming a
 * line keeps it, and the other orders empty it.
 */
#include "vehicles/tanks/tank_manager.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

constexpr float kCommandRangeFactor = 3;  // while he drives
constexpr float kChargeDistance = 375;
constexpr float kLineSpacing = 6;

// An empty reference gives an empty brain, so the loops below need a single test for both.
Ref<TankAI> BrainOf(Ref<Object> vehicle) { return vehicle ? vehicle->Get<TankAI>() : nullptr; }

// What is the same for getting in and getting out, each the other way round.
void SetDriver(TankControl& tank, bool aboard) {
  PlayerMotor& player = *PlayerMotor::Instance;
  Body& body = *player.PlayerRigidbody;
  aboard ? body.Sleep() : body.WakeUp();
  body.SetKinematic(aboard);
  body.SetGravity(!aboard);
  player.PlayerCollider->SetEnabled(!aboard);
  player.Mounted = aboard;
  player.DrivingTank = aboard;
  tank.RefTankMotor->PlayerDriving = aboard;
  tank.RearCamera->SetShown(aboard);

  Shape command_range = player.CommandDetectCol->GetShape();
  // The present radius is scaled, not replaced: 50 becomes 150 and then 50 again, but two
  // boardings in a row would leave 450.
  command_range.Radius =
      aboard ? command_range.Radius * kCommandRangeFactor : command_range.Radius / kCommandRangeFactor;
  player.CommandDetectCol->SetShape(command_range);
  // Switched on afresh, it reports again the vehicles that were near before, which it passed over while he walked.
  if (aboard) {
    player.CommandDetectCol->Disable();
    player.CommandDetectCol->Enable();
  }
}

}  // namespace

void TankManager::Created() {
  CallAfter<&TankManager::RegisterTanks>(3);
  StartLoop<&TankManager::MainTimer>();
}

void TankManager::RegisterTanks() {
  for (const Side side : kBothSides) StartCountT26Tanks(side) = T26Tanks(side).Count();
}

Loop TankManager::MainTimer() {
  while (true) {
    co_await Seconds(60);
    for (const Side side : kBothSides) {
      // One vehicle a side each minute at the most, so a side that is three short needs three
      // rounds.
      if (T26Tanks(side).Count() < StartCountT26Tanks(side)) SpawnT26Tank(side);
    }
  }
}

void TankManager::SpawnT26Tank(Side side) {
  List<Respawn>& queue = TankSpawns(side);
  if (queue.IsEmpty()) return;
  // Copied, because the entry leaves the queue before its fields are used.
  const Respawn lost = queue[0];
  queue.RemoveAt(0);
  // A tank of the side's own kind is picked by SubType, anything else by Type: a truck takes entry
  // 5 of the vehicle list. Both lists must reach that far.
  const bool tank = lost.Type == BySide(side, VehicleKind::kFinnishTank, VehicleKind::kSovietTank);
  const Template* kind = tank ? TankFrepabs(side)[lost.SubType] : VehicleFrepabs(side)[static_cast<int>(lost.Type)];
  const float heading = tank || side == Side::kFinnish ? -180 : 0;
  T26Tanks(side).Add(Spawn(kind, lost.Position, FromHeading(heading)));
  Log(BySide<std::string_view>(side, "SPAWN TANK FIN!!!", "SPAWN TANK RUS!!!"));
}

void TankManager::EnterTank() {
  TankControl& tank = *ActiveTank->Get<TankControl>();
  const TankMotor& motor = *tank.RefTankMotor;
  SetDriver(tank, true);
  Object& player = *PlayerMotor::Instance->Player;
  player.SetParent(motor.GunBarrel ? motor.GunBarrel : motor.Turret);
  // The turret faces backwards, so without a barrel to turn him about again he needs the half turn
  // himself.
  player.SetLocalAngles({0, motor.GunBarrel ? 0 : -180, 0});
  player.SetLocalPosition({0, 0.8f, 0});
  tank.Passive = false;
  CameraManager::Instance->CameraActive = tank.RearCamera->Get<Camera>();
}

void TankManager::ExitTank() {
  TankControl& tank = *ActiveTank->Get<TankControl>();
  tank.MachineGunButtonUpClick();
  Object& player = *PlayerMotor::Instance->Player;
  player.Detach();
  // He is set down 3 m to the right before SetDriver gives him back his collider and gravity; the
  // other way round he would collide while still inside the hull.
  player.SetPose(AboveGround(ActiveTank->ToWorld(kRight * 3.0f)), FromHeading(ActiveTank->Heading()));
  SetDriver(tank, false);
  CameraManager& cameras = *CameraManager::Instance;
  cameras.CameraActive = cameras.CameraMain;
  cameras.CameraMain->Enable();
}

void TankManager::TanksNearFollowCommand() {
  for (const Ref<Object>& vehicle : TanksNear) {
    const Ref<TankAI> brain = BrainOf(vehicle);
    // A vehicle already on the list keeps its present opmode, and one without a brain is not
    // listed.
    if (brain && TanksFollowing.AddOnce(vehicle)) brain->Opmode = TankOpmode::kFollowPlayer;
  }
}

void TankManager::ReleaseFollowers(TankOpmode opmode) {
  for (const Ref<Object>& vehicle : TanksFollowing) {
    if (const Ref<TankAI> brain = BrainOf(vehicle)) brain->Opmode = opmode;
  }
  TanksFollowing.Clear();
}

void TankManager::TanksStayCommand() { ReleaseFollowers(TankOpmode::kAdvance); }

void TankManager::TanksStandGroundCommand() { ReleaseFollowers(TankOpmode::kHold); }

void TankManager::TanksChargeCommand() {
  // One point for the whole group. The waypoints must be written before ReleaseFollowers, which
  // clears the list.
  const Vec3 goal = PlayerMotor::Instance->Player->ToWorld(kForward * kChargeDistance);
  for (const Ref<Object>& vehicle : TanksFollowing) {
    if (const Ref<TankAI> brain = BrainOf(vehicle)) brain->Waypoint = goal;
  }
  ReleaseFollowers(TankOpmode::kToWaypoint);
}

void TankManager::TanksFormLineCommand() {
  for (int i = 0; i < TanksFollowing.Count(); ++i) {
    const Ref<TankAI> brain = BrainOf(TanksFollowing[i]);
    if (!brain) continue;
    // The places lie 6, 12, 18 m and so on to his right; a follower without a brain leaves its
    // place empty, since the index counts on.
    brain->Waypoint = PlayerMotor::Instance->Player->ToWorld(kRight * kLineSpacing * static_cast<float>(i + 1));
    brain->Opmode = TankOpmode::kFollowPlayer;
  }
}

}  // namespace motti
