/*
 * Assembles locomotives and cars from models, colliders, triggers and scripts under a root object
 * that the caller supplies. The locomotive comes first, because BuildCar keeps a reference to its
 * engine and reads its Faction for the livery. Both go through MakeRollingStock for what they
 * share, and then add their own solids and wheels. CarsOf lists the looks from which the cars are
 * built.
 */
#include "content/vehicles/trains.h"

#include "artillery/guns/gun_42_pounder_control.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "content/sounds/speakers.h"
#include "content/sounds/trains.h"
#include "content/vehicles/vehicle_dressing.h"
#include "content/vehicles/vehicle_weapons.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "vehicles/rotator_generic.h"
#include "vehicles/trains/train_ai.h"
#include "vehicles/trains/train_car.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_engine_col.h"
#include "vehicles/trains/train_nav_col_detect.h"

namespace motti {
namespace {

using namespace models;

// The middle of the four driving axles. Its height is the wheels' radius, so they stand on the
// rails at y = 0.
constexpr Vec3 kDriversMiddle{0, kDriverRadius, 0.1f};
constexpr float kCarWheelRadius = 0.5f;

// Turns the driving wheels, and carries the coupling rods round with them.
class DriversRig final : public Rig {
 public:
  void Advance(Animator& animator) override {
    const float speed = animator.GetFloat("Speed") * 2;
    if (speed == 0) return;
    // Distance over radius gives the turn in radians, so the wheels roll without slipping at this
    // speed: 0.62 of travel turns them by one radian, about 57 degrees. Wrapping keeps the angle
    // from growing until it loses precision.
    angle_ = WrapAngle(angle_ + Degrees(speed * kFrameTime / kDriverRadius));
    const Quat turn = FromAngles(angle_, 0, 0);
    for (const Ref<Object>& axle : Axles) axle->SetLocalRotation(turn);
    // The rods are moved but not turned, so they stay level while they circle. At angle 0 they
    // hang 0.3 below the axles, where AddDrivers first puts them.
    Rods->SetLocalPosition(kDriversMiddle + Rotate(turn, kDown * kCrankRadius));
  }

  List<Ref<Object>> Axles;
  Ref<Object> Rods;

 private:
  float angle_ = 0;
};

Colour LiveryOf(Side army) { return BySide(army, Colour::Hex(0x3f624b), palette::kSovietGreen); }

Object& AddAxle(Object& root, float z, float radius) {
  Object& axle = root.AddChild("Axle", {0, radius, z});
  // The wheel model has radius 1. The x scale stays 1, or the wheels would no longer match the
  // gauge.
  axle.SetLocalScale({1, radius, radius});
  axle.Add<ModelView>(kRailWheels).CastsShadow = false;
  return axle;
}

// Takes two opposite corners and turns them into a size and a centre, so low must be below high on
// each axis. The cab's back, from z = -4.8 to -4.5, becomes 0.3 deep about -4.65.
void AddSolid(Object& root, std::string_view name, Vec3 low, Vec3 high) {
  Object& solid = root.AddChild(name);
  solid.SetTag(tags::kStructure);
  solid.Add<Collider>(Shape::Box(high - low, (low + high) / 2.0f));
}

// What the locomotive and the cars share: they are moved by code, feel their way, and can be run into.
void MakeRollingStock(RollingStock& stock, const Model& look, Colour paint, float rear, float front) {
  Object& root = stock.Self();
  root.Add<Body>(BodySettings{.Kinematic = true});
  root.Add<ModelView>(look).Tint = paint;
  Object& feeler = root.AddChild("NavDetect");
  feeler.SetLayer(layers::kRailway);
  feeler.Add<Trigger>(Shape::Sphere(0.3f));
  feeler.Add<TrainNavColDetect>().RefRollingStock = stock;

  Object& buffers = root.AddChild("Buffers");
  buffers.SetTag(tags::kTrainBumper);
  // Stops 0.4 short of the buffers at either end: 4.8 and 4.9 give a length of 8.9 about z = 0.05,
  // so -4.4 to 4.5. It reaches from 0.1 up to kFootplate, where the solids above begin.
  buffers.Add<Collider>(
      Shape::Box({2.7f, kFootplate - 0.1f, front + rear - 0.8f}, {0, kFootplate / 2 + 0.05f, (front - rear) / 2}));
}

void AddDrivers(TrainEngine& engine) {
  Object& root = engine.Self();
  auto rig = std::make_unique<DriversRig>();
  // In units of kDriverGap, placed evenly about the middle to match the pins on the coupling rods.
  for (const float place : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    rig->Axles.Add(AddAxle(root, kDriversMiddle.z + place * kDriverGap, kDriverRadius));
  }
  rig->Rods = root.AddChild("Rods", kDriversMiddle + kDown * kCrankRadius);
  rig->Rods->Add<ModelView>(kCouplingRods).CastsShadow = false;
  // The rig is handed over last, since the local pointer is empty after the move. Advance uses
  // Rods without a check, so it must be set by then.
  engine.TrainAnimator = root.Add<Animator>(std::move(rig));
}

// The driver stands on the frame, and can leave by the doorways.
void AddCab(TrainEngine& engine, float boiler_front) {
  Object& root = engine.Self();
  AddSolid(root, "Boiler", {-1.4f, kFootplate, kCabFront - 0.1f}, {1.4f, 2.85f, boiler_front});
  AddSolid(root, "CabBack", {-1.4f, kFootplate, -kLocomotiveRear}, {1.4f, 2.6f, 0.3f - kLocomotiveRear});
  // The lower x of each wall, 0.1 thick, so the outer faces come at -1.4 and 1.4. The walls end at
  // z = -3.3 and the back begins at -4.5, which leaves the doorways between.
  for (const float x : {-1.4f, 1.3f}) {
    AddSolid(root, "CabSide", {x, kFootplate, kCabFront - 1.1f}, {x + 0.1f, kCabRoof, kCabFront});
  }
  engine.BoardPos = root.AddChild("BoardPos", {0.8f, kFootplate + 0.05f, kCabFront - 0.7f});
}

void AddSmokeAndSound(TrainEngine& engine, Vec3 funnel) {
  Object& root = engine.Self();
  engine.SteamSmokeParticles = AddEffect(root, "FunnelSmoke", effects::kFunnelSmoke, funnel);
  engine.SteamPuffAudioSource = AddSpeaker(root, SoundKind::kBigEngine, clips::kSteamChuffing);
  engine.DestroyedBlastParticles = AddHiddenEffect(root, "WreckBlast", effects::kFireball, kUp * 2.5f);
  engine.DestroyedParticles = AddHiddenEffect(root, "WreckFire", effects::kFire, kUp * 2.8f);
  // Hung from the fire and not from the root, so it belongs to the wreck's effects.
  AddEffect(*engine.DestroyedParticles, "WreckSmoke", effects::kWreckSmoke);
  engine.DestroyedParticles->Add<Scorching>().Vehicle = root;
}

void AddFrontGun(TrainEngine& engine) {
  Gun42PounderControl& gun = AddTrainGun(engine.Self().AddChild("FrontGun", {0, kFootplate, 4.7f}), engine.Faction);
  engine.FrontCannonScript = gun;
  // Both cameras are children of the barrel, so they follow its aim.
  engine.FrontCannonCamera = AddViewCamera(*gun.BarrelObject, "FrontCannonCamera", {0, 1.3f, -0.6f}, 0.5f);
  gun.ArtillerySightCamera = AddViewCamera(*gun.BarrelObject, "GunSight", {0, 0.4f, 2.4f});
  gun.ArtillerySightCamera->Order = 2;
  gun.ArtillerySightCamera->FieldOfView = 20;
}

}  // namespace

TrainEngine& BuildLocomotive(Object& root, const TrainMakeUp& make_up) {
  auto& engine = root.Add<TrainEngine>();
  // Set before AddFrontGun and BuildCar, which read it.
  engine.Faction = make_up.Army;
  engine.EnginePower = 2;
  if (make_up.HasDriver) root.Add<TrainAI>().RefTrainEngine = engine;
  const float front = make_up.Armoured ? kGunDeckFront : kLocomotiveFront;
  MakeRollingStock(engine, make_up.Armoured ? kArmouredLocomotive : kLocomotive, LiveryOf(make_up.Army),
                   kLocomotiveRear, front);
  AddDrivers(engine);
  AddCab(engine, make_up.Armoured ? 2.4f : 3.8f);
  // The armoured chimney stands at 2.8 and is 0.75 high, so its smoke starts at 3.55.
  AddSmokeAndSound(engine, make_up.Armoured ? Vec3{0, 3.55f, 1.6f} : kFunnelTop);
  engine.FrontCamera = AddViewCamera(root, "FrontCamera", {2.2f, 5.6f, -9.5f}, 8);
  if (make_up.Armoured) AddFrontGun(engine);

  Object& reach = root.AddChild("EngineVolume");
  reach.SetTag(tags::kTrainEngine);
  reach.Add<Trigger>(Shape::Box({4, 4.5f, front + kLocomotiveRear}, {0, 1.8f, (front - kLocomotiveRear) / 2}));
  // The trigger is 0.8 deep about front - 0.3, so it reaches 0.1 beyond the buffers and meets
  // things just before they do.
  Object& nose = root.AddChild("Nose", {0, 0.8f, front - 0.3f});
  nose.SetLayer(layers::kDetectors);
  nose.Add<Trigger>(Shape::Box({1.5f, 1, 0.8f}));
  nose.Add<TrainEngineCol>().RefTrainEngine = engine;
  return engine;
}

TrainCar& BuildCar(Object& root, const CarLook& look, TrainEngine& engine) {
  auto& car = root.Add<TrainCar>();
  car.RefTrainEngine = engine;
  const float half = look.Length / 2;
  // A car's origin is in its middle, so both distances are half its length.
  MakeRollingStock(car, *look.Body, look.InLivery ? LiveryOf(engine.Faction) : Colour(), half, half);
  AddSolid(root, "Load", {-1.35f, kFootplate, 0.55f - half}, {1.35f, look.Height, half - 0.55f});
  // The same share of the length at which Underframe draws its ironwork: 2.08 either way on a car
  // of 8.
  for (const float end : {-0.26f, 0.26f}) {
    auto& wheels = AddAxle(root, look.Length * end, kCarWheelRadius).Add<RotatorGeneric>();
    wheels.AxisX = true;
    car.WheelRefRotatorGeneric.Add(wheels);
  }
  return car;
}

// The pointers lead to constants that outlive the list, so the caller owns none of them, and one
// look can serve two cars.
std::vector<const CarLook*> CarsOf(const TrainMakeUp& make_up) {
  if (make_up.Armoured) return {&kTender, &kArmouredWagon, &kArmouredWagon, &kTimberCar};
  return {&kTender, &kBoxCar, &kTimberCar, &kBoxCar};
}

}  // namespace motti
