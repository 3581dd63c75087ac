/*
 * Assembles a working vehicle under a root object from its design and its service. BuildVehicle
 * first adds and links the rule components, then passes one VehicleBuild through the steps, which
 * hang models, colliders, sensors, seats, a camera and effects on it and fill in the references
 * that the rules use. Later steps read what earlier ones stored: the sensors need the body, and
 * the camera needs the gun or the turret's shell. The root floats at kVehicleOriginHeight, while
 * its Frame child lies at ground level, where the measures of a look apply unchanged.
 */
#include "content/vehicles/vehicle_rig.h"

#include "common/sectors.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/infantry/soldiers.h"
#include "content/sounds/guns.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "content/vehicles/vehicle_weapons.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "shell/game_manager.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_ctrl.h"
#include "vehicles/tanks/tank_detect.h"
#include "vehicles/tanks/tank_front_col.h"
#include "vehicles/tanks/tank_motor.h"

namespace motti {
namespace {

// With a tank's drive force these give 7.8 m/s, and hold it on a slope of 26 degrees.
constexpr float kMass = 3000;
constexpr float kDrag = 1.6f;
constexpr float kFriction = 0.5f;

constexpr Vec3 kAboutFace{0, 180, 0};

// Adds a level rectangle's corners.
void AddCorners(std::vector<Vec3>& points, Vec3 centre, float width, float length) {
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f}) points.push_back(centre + Vec3{x * width, 0, z * length});
  }
}

// The root's collider is a boat-shaped belly that slides over the ground, and lies within the armour that rounds hit.
void AddChassis(VehicleBuild& build) {
  const Vec3 size = build.Look.Size;
  // The belly hangs on the root, not on the frame, so ground level has to be written as an offset
  // below the origin.
  const Vec3 ground = kDown * kVehicleOriginHeight;
  // A centre of mass a mere 0.1 above the ground keeps the vehicle from tipping over on slopes and
  // in turns.
  build.Motor.TankRigidbody = build.Root.Add<Body>(
      BodySettings{.Mass = kMass, .Drag = kDrag, .AngularDrag = 5, .CentreOfMass = ground + kUp * 0.1f});
  std::vector<Vec3> belly;
  // Much shorter at the ground than 0.6 higher up, 0.68 of the length against 0.96, so that the
  // bow and the stern slope and ride up over bumps instead of catching on them.
  AddCorners(belly, ground, size.x * 0.85f, size.z * 0.68f);
  AddCorners(belly, ground + kUp * 0.6f, size.x * 0.92f, size.z * 0.96f);
  build.Root.SetTag(tags::kTankMove);
  build.Root.Add<Collider>(Shape::Hull(belly), kFriction);

  // Gunners aim at this object, so it sits halfway up.
  const Vec3 middle = kUp * 1.0f;
  std::vector<Vec3> shell;
  // Points are wanted relative to the armour object, which stands at the middle height, hence the
  // subtraction in each of these calls.
  AddCorners(shell, kUp * 0.2f - middle, size.x, size.z * 0.8f);
  AddCorners(shell, kUp * 0.6f - middle, size.x, size.z);
  AddCorners(shell, kUp * size.y - middle, size.x * 0.9f, size.z * 0.85f);
  const Vec3 turret = build.Look.TurretSize;
  // Being convex, the hull also closes the space between the edges of the deck and the turret's
  // roof, so the armour is somewhat larger there than what is seen.
  AddCorners(shell, build.Look.TurretAt + kUp * turret.y - middle, turret.x * 0.8f, turret.z * 0.8f);
  Object& armour = build.Frame.AddChild("Armour", middle);
  armour.SetTag(tags::kTank);
  armour.Add<Collider>(Shape::Hull(shell), 0.1f);
}

// The gun comes to point forwards by two about-turns, one of the mount and one within the turret.
void AddTurret(VehicleBuild& build) {
  const VehicleLook& look = build.Look;
  Object& turret = build.Frame.AddChild("TurretMount", look.TurretAt, kAboutFace).AddChild("Turret");
  build.Motor.Turret = turret;
  // Made even when the look has no turret model, because markings and the camera may still hang on
  // it.
  build.TurretShell = turret.AddChild("TurretShell", kZero, kAboutFace);
  if (look.Turret) build.TurretShell->Add<ModelView>(look.Turret);
  // Without a gun, GunBarrel stays empty, and AddCamera takes that as its sign to use the shell
  // instead.
  if (look.GunLength > 0) {
    // The turret's space is turned about, so x and z change sign: a gun meant for z = 0.8 is
    // placed at -0.8 there, which is 0.8 forwards as seen from the frame. The second about-turn
    // then makes the barrel itself point forwards.
    build.Motor.GunBarrel = turret.AddChild("GunBarrel", look.GunAt * Vec3{-1, 1, -1}, kAboutFace);
    if (look.Gun) build.Motor.GunBarrel->Add<ModelView>(look.Gun);
  }
}

void AddMarkings(VehicleBuild& build, Side army) {
  const VehicleLook& look = build.Look;
  Object& marked = look.MarkingOnHull ? build.Frame : *build.TurretShell;
  for (const float side : {-1.0f, 1.0f}) {
    // The marking is drawn to be seen from +z, so a yaw of 90 or -90 turns it outwards on its own
    // side, and x is mirrored to match.
    Object& marking = marked.AddChild("Marking", look.MarkingAt * Vec3{side, 1, 1}, {-look.MarkingLean, 90 * side, 0});
    marking.SetLocalScale(Vec3(0.21f));
    marking.Add<ModelView>(BySide(army, &models::kFinnishVehicleMarking, &models::kSovietVehicleMarking)).CastsShadow =
        false;
  }
}

RotatorGeneric& AddWheel(VehicleBuild& build, Object& parent, const Model& model, Vec3 at, Vec3 scale) {
  Object& wheel = parent.AddChild("Wheel", at);
  wheel.SetLocalScale(scale);
  wheel.Add<ModelView>(model).CastsShadow = false;
  auto& rotator = wheel.Add<RotatorGeneric>();
  // Looks the component up on the root, so AddRules must have run before any wheel is added.
  rotator.RefTankCTRL = build.Root.Get<TankCTRL>();
  rotator.AxisX = true;
  rotator.RotationOn = true;
  rotator.InvertRotation = build.Control.Type == VehicleKind::kArmouredCar;
  build.Motor.Wheels.Add(rotator);
  return rotator;
}

void AddTrackWheels(VehicleBuild& build, const Tracks& tracks) {
  for (int count = 0; const Axle& axle : tracks.Axles()) {
    const Model& model = ++count <= 2 ? models::kSprockets : models::kRoadWheels;
    // Every other one stands a little further in, where they overlap.
    const float outer = tracks.Outer - 0.03f * static_cast<float>(count % 2);
    // One object at x = 0 carries a wheel on both sides. The model's outer faces are 1 from the
    // middle, so the x scale is directly the distance to the track's outer edge.
    AddWheel(build, build.Frame, model, {0, axle.Y, axle.Z}, {outer, axle.Radius, axle.Radius});
  }
}

void AddTyres(VehicleBuild& build, const Tyres& tyres) {
  // An empty object for the rules to turn. Were the wheels its children, they would swing around
  // the middle of the vehicle instead of each turning on its own spot.
  build.Motor.WheelsFront = build.Frame.AddChild("WheelsFront");
  auto& linkage = build.Motor.WheelsFront->Add<SteeringLinkage>();
  for (const float x : {-tyres.HalfGauge, tyres.HalfGauge}) {
    Object& knuckle = build.Frame.AddChild("Knuckle", {x, tyres.Radius, tyres.FrontZ});
    linkage.Knuckles.Add(knuckle);
    AddWheel(build, knuckle, models::kTyre, kZero, Vec3(tyres.Radius));
    for (int axle = 0; axle < tyres.RearAxles; ++axle) {
      // Axles stand 2.2 radii apart, which leaves a fifth of a radius between tyres. With radius
      // 0.5 and RearZ -1.2 the second is at -2.3, and the gap is 0.1.
      const float z = tyres.RearZ - 2.2f * tyres.Radius * static_cast<float>(axle);
      AddWheel(build, build.Frame, models::kTyre, {x, tyres.Radius, z}, Vec3{1.5f, 1, 1} * tyres.Radius);
    }
  }
}

void AddPropellerAndSki(VehicleBuild& build) {
  RotatorGeneric& propeller = AddWheel(build, build.Frame, models::kSledPropeller, looks::kPropellerAt, Vec3(1));
  // AddWheel sets every rotator to roll about x. A propeller spins about the line of travel, so
  // the axes are swapped.
  propeller.AxisX = false;
  propeller.AxisZ = true;
  // The steering column stands on end.
  build.Motor.SkiFront = build.Frame.AddChild("SkiFront", looks::kFrontSkiAt, {-90, 0, 0});
  // Turned back by the same 90 degrees, so the ski lies flat though its column stands upright.
  build.Motor.SkiFront->AddChild("Ski", kZero, {90, 0, 0}).Add<ModelView>(models::kSledFrontSki);
}

void AddSensors(VehicleBuild& build, Armament arms) {
  const float range = arms == Armament::kFlamethrower ? 25 : arms == Armament::kRocketRamp ? 300 : 150;
  Object& detector = AddHiddenVolume(build.Root, "Detect", Shape::Sphere(range));
  // A vehicle's side is set as it is built and never changes.
  AddDetector<TankDetect>(detector, TankDetect::Heard(EnemyOf(build.Brain.Faction))).RefTankAI = build.Brain;
  build.Brain.Detect = detector;
  // A tenth beyond the detector's reach, 165 for 150, so that a target noticed at the very edge is
  // not lost as soon as it draws back a little.
  build.Brain.MaxTargetDistance = range * 1.1f;

  const Vec3 size = build.Look.Size;
  Object& bow = AddHiddenVolume(build.Frame, "Bow", Shape::Box({size.x * 0.8f, 1, 0.6f}, {0, 0.8f, size.z / 2}));
  bow.Add<TankFrontCol>();
  // Sits on the root and not on the bow, because the watch must go on while the bow is hidden.
  build.Root.Add<ShownUnderWay>(build.Motor.TankRigidbody, bow, 0.5f);
}

void AddSeats(VehicleBuild& build) {
  TankControl& control = build.Control;
  const Vec3 size = build.Look.Size;
  // Seats are given in heights above the ground but stored relative to the root, which is higher
  // by kVehicleOriginHeight.
  const auto seat = [&](float x, float y, float z) { control.SoldierPositions.Add({x, y - kVehicleOriginHeight, z}); };
  if (control.Type == VehicleKind::kTruck && !control.BM13RocketArtillery) {
    // Three rows of two make six places. A truck with rockets on its bed skips this branch.
    for (const float z : {-2.55f, -1.85f, -1.15f}) {
      for (const float x : {-0.65f, 0.65f}) seat(x, looks::kTruckBedHeight, z);
    }
  } else if (control.Type == VehicleKind::kPropellerSled) {
    for (const float x : {-1.1f, 1.1f}) seat(x, 0.1f, -0.4f);
  } else if (control.SubType == TankControl::kCarriesRiders) {
    for (const float x : {-0.65f, 0.65f}) seat(x, size.y, -size.z * 0.3f);
    seat(0, size.y, -size.z * 0.38f);
  }
  // Taken from the list, so the limit cannot drift from the places. It is 0 for a vehicle that
  // matched none of the cases.
  control.MaxSoldiers = control.SoldierPositions.Count();
}

void AddCamera(VehicleBuild& build) {
  const TankMotor& motor = build.Motor;
  Object& view = AddViewCamera(motor.GunBarrel ? *motor.GunBarrel : *build.TurretShell, "RearCamera").Self();
  auto& chase = view.Add<ChaseView>();
  // Longer hulls push the view further back: 6 metres gives -6.5 - 5.1 = -11.6. Without a barrel
  // the camera starts higher, at 3.6.
  chase.Behind = {0, motor.GunBarrel ? 2.2f : 3.6f, -6.5f - build.Look.Size.z * 0.85f};
  // Level with the muzzle and a little above it, which keeps the barrel out of the gunner's
  // picture.
  chase.Eye = {0, 0.45f, build.Look.GunLength};
  build.Control.RearCamera = view;
}

void AddSmokeAndSound(VehicleBuild& build) {
  TankControl& control = build.Control;
  const Vec3 size = build.Look.Size;
  const Vec3 deck{0, size.y, -size.z * 0.15f};
  control.DestroyedBlastParticles = AddHiddenEffect(build.Frame, "WreckBlast", effects::kFireball, deck);
  control.DestroyedFireParticles = AddHiddenEffect(build.Frame, "WreckFire", effects::kFire, deck);
  control.DestroyedParticles = AddHiddenEffect(build.Frame, "WreckSmoke", effects::kWreckSmoke, deck);
  control.DestroyedParticles->Add<Scorching>().Vehicle = build.Frame;
  AddSound(*control.DestroyedBlastParticles, SoundKind::kBlast, clips::kHeavyExplosion);
  AddSound(*control.DestroyedFireParticles, SoundKind::kAmbience, clips::kFireBurning);

  // With no GameManager present the dust is the ordinary kind.
  const bool winter = GameManager::Instance && GameManager::Instance->Winter;
  Object& dust =
      AddHiddenEffect(build.Frame, "Dust", winter ? effects::kSnowDust : effects::kDust, {0, 0.2f, -size.z / 2});
  build.Root.Add<ShownUnderWay>(build.Motor.TankRigidbody, dust, 3.0f);

  control.TankEngineSource = AddSpeaker(build.Root.AddChild("Engine"), SoundKind::kEngine);
  control.TankEngineSource->Loops = true;
  control.TankCannonSource = AddSpeaker(build.Root.AddChild("Weapons"), SoundKind::kCannon);
}

VehicleBuild AddRules(Object& root, const VehicleDesign& design, const VehicleService& service) {
  // All four components are added before any is linked, since they refer to each other crosswise.
  auto& control = root.Add<TankControl>();
  auto& brain = root.Add<TankAI>();
  auto& motor = root.Add<TankMotor>();
  auto& distance_switch = root.Add<TankCTRL>();
  distance_switch.RefTankControl = brain.RefTankControl = motor.RefTankControl = control;
  distance_switch.RefTankAI = control.RefTankAI = motor.RefTankAI = brain;
  distance_switch.RefTankMotor = control.RefTankMotor = brain.RefTankMotor = motor;

  control.Type = service.Kind;
  control.SubType = service.SubType;
  control.VehicleName = design.Name;
  control.VehicleType = theme::Chosen(design.Role);
  control.VehicleWeapon = theme::Chosen(design.Weapon);
  control.HP = design.HitPoints;
  control.Crew = design.Crew;
  brain.Faction = service.Army;
  brain.TankCommanderPrefab = brain.TankGunnerPrefab = brain.TankDriverPrefab =
      BySide(service.Army, &templates::kSMGFinnish, &templates::kSovietSoldier);
  motor.Sector = sectors::kSandbox;
  motor.SpeedFactorMaster = design.SpeedFactor;
  motor.SpeedFactor = 0;  // or it would run away from whoever has just built it
  motor.TurretRotationSpeedFactor = design.TurretSpeed;
  // The look is dereferenced here, so a design must always name one.
  return {root, root.AddChild("Frame", kDown * kVehicleOriginHeight), *design.Look, control, brain, motor};
}

}  // namespace

void BuildVehicle(Object& root, const VehicleDesign& design, const VehicleService& service) {
  VehicleBuild build = AddRules(root, design, service);
  const VehicleLook& look = build.Look;
  build.Motor.TankMainMeshRend = build.Frame.Add<ModelView>(look.Hull);
  AddChassis(build);
  AddTurret(build);
  if (look.Tracks) AddTrackWheels(build, *look.Tracks);
  if (look.Tyres) AddTyres(build, *look.Tyres);
  if (service.Kind == VehicleKind::kPropellerSled) AddPropellerAndSki(build);
  // Comes before the markings, which would otherwise take on the vehicle's paint. What ArmVehicle
  // and the later steps add keeps its own tint too.
  Paint(root, service.Paint);
  AddMarkings(build, service.Army);
  ArmVehicle(build, design);
  AddSensors(build, design.Arms);
  AddSeats(build);
  AddCamera(build);
  AddSmokeAndSound(build);
}

}  // namespace motti
