/*
 * Arms a vehicle under construction. ArmVehicle picks one way by whether the motor has a barrel
 * and then by the design's armament, and the helpers hang the weapon's objects on the barrel or
 * frame and link them to the vehicle's control and brain. The barrel, the turret shell and the
 * brain's Faction must be set beforehand, because they are read here. AddTrainGun stands apart and
 * needs no vehicle.
 */
#include "content/vehicles/vehicle_weapons.h"
#include "content/artillery/mounting.h"

#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/bm13_control.h"
#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "content/player/rounds.h"
#include "content/vehicles/vehicle_dressing.h"
#include "content/vehicles/vehicle_rounds.h"
#include "platform/physics/collider.h"
#include "platform/render/kit.h"
#include "platform/render/model_view.h"
#include "vehicles/tanks/flame_tank_col.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

using namespace palette;

constexpr float kMachineGunSight = 90;

// It has a pan magazine, and stands on a post.
const Model kPintleGun("PintleGun", [](Kit& kit) {
  kit.NotFar().Box(kGunMetal, kZero, {0.08f, 0.11f, 0.55f});
  kit.NotFar().Rod(kGunMetal, kZero, kForward * 0.9f, 0.03f, 0.02f, 5);
  kit.Near().Rod(kIron, {0, 0.06f, 0.05f}, {0, 0.11f, 0.05f}, 0.14f);
  kit.Near().Beam(kGunStock, {0, 0, -0.27f}, {0, -0.05f, -0.55f}, {0.05f, 0.08f}, Vec2{0.05f, 0.14f});
  // The post hangs 0.35 below the gun's origin, so a mounting point has to lie about that far
  // above the surface it stands on.
  kit.NotFar().Rod(kIron, kZero, kDown * 0.35f, 0.03f, {}, 5);
});

// Links run both ways: the gun's AI learns of the vehicle's control, and the brain of the gun and
// its AI. The brain has room for one gun, so a second call would replace the first; each way
// through ArmVehicle makes at most one.
GatlingGunControl& MountMachineGun(VehicleBuild& build, Object& parent, Vec3 at, bool shows) {
  Object& mount = parent.AddChild("MachineGun", at);
  Object& barrel = mount.AddChild("Traverse").AddChild("Barrel");
  if (shows) barrel.Add<ModelView>(kPintleGun);
  // The 0.9 is where the barrel rod of kPintleGun ends. A gun without a model gets 0.2 instead.
  GatlingGunControl& gun = AddMachineGun(mount, barrel, shows ? 0.9f : 0.2f, kMachineGunSight);
  gun.Faction = build.Brain.Faction;
  gun.MountedOnVehicle = true;
  gun.RefGatlingGunAI->RefTankControl = build.Control;
  build.Brain.RefGatlingGunAI = gun.RefGatlingGunAI;
  build.Brain.RefGatlingGunControl = gun;
  return gun;
}

// The gun is a child of the main barrel, so it follows both the turret's turn and the barrel's
// elevation.
GatlingGunControl& AddTurretMachineGun(VehicleBuild& build, Vec3 at, bool shows) {
  GatlingGunControl& gun = MountMachineGun(build, *build.Motor.GunBarrel, at, shows);
  gun.MountedOnTurretInVehicle = true;
  gun.Turret = build.TurretShell;
  return gun;
}

// Over the cab's roof.
void AddTruckGun(VehicleBuild& build) {
  // At 2.5 the post reaches down to 2.15, just into a cab roof whose top is near 2.2. The mount
  // hangs on the frame because this way is taken when there is no barrel.
  MountMachineGun(build, build.Frame, {0, 2.5f, 0.5f}, true).RefGatlingGunAI->MaxAimAngleFromCenter = 80;
  build.Frame.AddChild("GunnersPlace", {0, looks::kTruckBedHeight, -0.2f}).Add<GunnersPlace>().Truck = build.Control;
  build.Brain.MG_GunnerPresent = true;
}

// The jet takes the CannonParticles field that a cannon uses for its muzzle effect. Jet and flame
// volume are both children of the barrel, so they point wherever it does.
void AddFlamethrower(VehicleBuild& build) {
  Object& nozzle = *build.Motor.GunBarrel;
  build.Control.FlameTank = true;
  build.Control.FlamesOnGroundPrefab = &templates::kFlamesOnGround;
  build.Control.CannonParticles = AddHiddenEffect(nozzle, "Jet", effects::kFlameJet, kForward * build.Look.GunLength);
  build.Brain.FlameTankFlameCol = AddHiddenVolume(nozzle, "FlameVolume", Shape::Box({3, 3.5f, 22}, {0, -0.5f, 14.5f}));
  build.Brain.FlameTankFlameCol->Add<FlameTankCol>();
}

void AddRockets(VehicleBuild& build) {
  auto& ramp = build.Root.Add<Bm13Control>();
  ramp.RocketPrefab = &templates::kRampRocket;
  for (const float y : {-0.14f, 0.14f}) {
    for (int rail = 0; rail < looks::kRocketRails; ++rail) {
      // Centres the row on the barrel: four rails would give -1.5, -0.5, 0.5 and 1.5 gaps. The
      // division by 2.0f keeps the halves.
      const float x = (static_cast<float>(rail) - (looks::kRocketRails - 1) / 2.0f) * looks::kRocketRailGap;
      Object& rocket = build.Motor.GunBarrel->AddChild("LoadedRocket", {x, y, -0.2f});
      rocket.Add<ModelView>(models::kRampRocket).CastsShadow = false;
      ramp.Rockets.Add(rocket);
    }
  }
  build.Control.BM13RocketArtillery = true;
  build.Control.RefBm13Control = ramp;
  // A negative pitch lifts the front. The loaded rockets, as children of the ramp, rise with it.
  build.Motor.GunBarrel->Turn({-10, 0, 0});
}

}  // namespace

// The order of the tests matters. A missing barrel means a truck gun whatever the design's Arms
// say, and the ramp returns before any bullet is set. Past the machine gun only cannon and
// howitzer remain, so the test for the howitzer is enough to choose the shell type.
void ArmVehicle(VehicleBuild& build, const VehicleDesign& design) {
  TankControl& control = build.Control;
  const Ref<Object> barrel = build.Motor.GunBarrel;
  if (!barrel) return AddTruckGun(build);
  if (design.Arms == Armament::kRocketRamp) return AddRockets(build);
  control.MGProjectile = &templates::kBullet;
  if (design.Arms == Armament::kFlamethrower) return AddFlamethrower(build);
  if (design.Arms == Armament::kMachineGun) {
    AddTurretMachineGun(build, kZero, true).RefGatlingGunAI->MaxAimAngleFromCenter = 120;
    return;
  }
  control.ShellProjectile = &templates::kTankRound;
  control.ProjectileType = design.Arms == Armament::kHowitzer ? ShellType::kShell : ShellType::kSolid;
  control.CannonParticles = AddHiddenEffect(*barrel, "Shot", effects::kCannonShot, kForward * build.Look.GunLength);
  // The coaxial gun has no model of its own, and sits a quarter of a metre beside the barrel's
  // axis.
  if (design.Coaxial) AddTurretMachineGun(build, {0.25f, 0, 0.2f}, false);
}

// The army sets only the Faction; turret, gun and green paint are the same for either side.
Gun42PounderControl& AddTrainGun(Object& turret, Side army) {
  const VehicleLook& look = looks::kKV2;
  turret.Add<ModelView>(look.Turret);
  Object& barrel = turret.AddChild("Barrel", look.GunAt);
  barrel.Add<ModelView>(look.Gun);
  Paint(turret, kSovietGreen);
  Gun42PounderControl& gun = AddHeavyGun(turret, barrel, look.GunLength);
  gun.Faction = army;
  gun.TrainGun = true;
  return gun;
}

}  // namespace motti
