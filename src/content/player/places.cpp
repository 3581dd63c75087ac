/*
 * Builds the places a map can set out for the player, and the volumes that bound the map. Models
 * and designs give the looks, and the templates join them to triggers, colliders and the controls
 * that hold the rules. MakeRange and MakeAntiTankRifle are shared builders, so one change there
 * reaches both ranges or all three rifles. The Add functions at the end put a hospital or an area
 * into the running scene, and AddFieldHospital needs HospitalManager::Instance to be set.
 */
#include "content/player/places.h"

#include "artillery/mines/land_mine_supply_crate.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/buildings/design.h"
#include "content/buildings/designs.h"
#include "content/economy/outworks.h"
#include "content/effects/effects.h"
#include "content/models/firearms.h"
#include "content/models/hand_tools.h"
#include "content/models/palette.h"
#include "content/player/rounds.h"
#include "platform/audio/listener.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "player/area_restriction_control.h"
#include "player/hospital_manager.h"
#include "player/med_kit_control.h"
#include "player/range_control.h"
#include "player/weapons/l39_lahti_control.h"
#include "player/weapons/l39_lahti_motor.h"
#include "player/weapons/panzerschreck_supply_control.h"

namespace motti {
namespace {

using namespace palette;

// The medics' sign, facing +z: a white cross on green.
void AidSign(const Kit& kit, float size) {
  // Scales width and height but not depth, so the layers keep their thickness at every size. The
  // cross is 0.02 thick and the green 0.01, which leaves the white 0.005 proud on either side and
  // stops the two from flickering.
  const Kit flat = kit.Grain(0).Scaled({size, size, 1});
  flat.Box(Colour::Hex(0x2e8b57), kZero, {1, 1, 0.01f});
  flat.Box(kWhite, kZero, {0.72f, 0.22f, 0.02f});
  flat.Box(kWhite, kZero, {0.22f, 0.72f, 0.02f});
}

void Stretcher(const Kit& kit) {
  kit.Box(kCanvas, {0, 0.42f, 0}, {0.6f, 0.04f, 1.9f});
  kit.Box(kFinnishGrey, {0, 0.47f, 0.25f}, {0.56f, 0.07f, 1.2f});
  kit.Box(kWhite, {0, 0.48f, -0.7f}, {0.4f, 0.09f, 0.3f}, {.Bevel = 0.03f});
  kit.Mirrored().Rod(kPlank, {0.31f, 0.42f, -1.2f}, {0.31f, 0.42f, 1.2f}, 0.025f, {}, 4);
  // The end boards are centred on the ground and 0.8 high, so half of each is buried and the top,
  // at 0.4, meets the underside of the canvas.
  kit.Mirrored(kForward).Box(kDarkWood, {0, 0, 0.7f}, {0.6f, 0.8f, 0.06f});
}

const Design kHospitalTent("HospitalTent", [](const Site& site) {
  // Both ends lie at negative z, which leaves the origin 2.5 m in front of the door.
  constexpr float kFront = -2.5f;
  constexpr float kBack = -8;
  constexpr Colour kCloth = Colour::Hex(0xcfc8ae);
  const Kit kit = site.Bare().Grain(0.06f);
  // The walls go down to 1.5 m below the origin, so that no gap opens under them where the ground
  // falls away.
  kit.Mirrored().ExtrudeZ(kCloth.Shaded(0.85f), {{2.3f, -1.5f}, {2.36f, -1.5f}, {2.2f, 1.9f}, {2.14f, 1.9f}}, kBack,
                          kFront);
  kit.Mirrored().ExtrudeZ(kCloth, {{2.4f, 1.75f}, {2.4f, 1.85f}, {0, 3.3f}, {0, 3.2f}}, kBack - 0.2f, kFront + 0.4f);
  kit.Sheet(
      kCloth,
      {{-2.3f, -1.5f, kBack}, {2.3f, -1.5f, kBack}, {2.15f, 1.9f, kBack}, {0, 3.2f, kBack}, {-2.15f, 1.9f, kBack}});
  kit.Sheet(kCloth, {{-2.15f, 1.95f, kFront}, {2.15f, 1.95f, kFront}, {0, 3.2f, kFront}});
  kit.Mirrored().Sheet(
      kCloth.Shaded(1.08f),
      {{0.5f, 1.95f, kFront}, {2.15f, 1.95f, kFront}, {2.3f, -1.5f, kFront}, {1.9f, -1.5f, kFront}, {1.5f, 1, kFront}});
  kit.Near()
      .Open()
      .Mirrored()
      .Repeated(3, {0, 0, 2.75f})
      .Rod(kRope, {2.35f, 1.8f, kBack}, {3.9f, -0.4f, kBack}, 0.015f, {}, 3);
  AidSign(kit.At({0, 2.42f, kFront + 0.02f}), 0.75f);
  // This sign lies on the roof, which rises 1.45 over 2.4, about 31 degrees. The tilt of 59 is
  // what remains to 90. At x = 1.22 the cloth is at about 2.56, so a height of 2.59 keeps the sign
  // just clear of it.
  AidSign(kit.Mirrored().At({1.22f, 2.59f, -5.2f}, Vec3{-59, 90, 0}), 1.9f);
  Stretcher(kit.NotFar().Mirrored().At({1.4f, 0, -5.8f}));
  // Only the sides and the back are solid. The front has no solid, so he can walk in between the
  // flaps.
  for (const float x : {-2.25f, 2.25f}) site.Solid({x, 0.5f, (kFront + kBack) / 2}, {0.2f, 2.8f, kFront - kBack});
  site.Solid({0, 1, kBack}, {4.6f, 3.6f, 0.2f});
});

const Model kMedKitModel("MedKit", [](Kit& kit) {
  designs::Crate(kit, kOldWood);
  kit.Box(kWhite, {0, 0.68f, 0}, {0.5f, 0.26f, 0.36f}, {.Bevel = 0.03f});
  // The signs sit on the faces of the white box: 0.18 is half its depth, and 0.81 is its centre at
  // 0.68 plus half its height.
  AidSign(kit.NotFar().Mirrored(kForward).At({0, 0.68f, 0.18f}), 0.2f);
  AidSign(kit.NotFar().At({0, 0.81f, 0}, Vec3{-90, 0, 0}), 0.28f);
});

const Model kMineCrateModel("MineCrate", [](Kit& kit) {
  designs::Crate(kit, kFinnishGreen);
  kit.NotFar().Mirrored().At({0.2f, 0.56f, 0}).Add(models::kTankMine);
});

const Model kRocketCrateModel("RocketCrate", [](Kit& kit) {
  designs::Crate(kit, kArmourSand, {0.7f, 0.5f, 1.4f});
  kit.NotFar().At({-0.1f, 0.62f, -0.1f}, Vec3{0, 0, 80}).Add(models::kPanzerschreck);
  kit.Near().Repeated(2, {0, 0, -0.5f}).At({0.22f, 0.58f, -0.15f}).Add(models::kPanzerfaustWarhead);
});

// A man-sized board that faces -z.
const Model kTargetModel("Target", [](Kit& kit) {
  kit.Mirrored().Box(kLog, {0.4f, 0.6f, 0.06f}, {0.08f, 2.2f, 0.08f});
  kit.Box(kPlaster, {0, 1.3f, 0}, {1, 1.2f, 0.04f});
  // Turned half round, so that kForward points at the shooter. The discs have radii of 0.44, 0.29
  // and 0.14, and each smaller one lies 0.01 further forward, or the larger would cover it.
  const Kit face = kit.Grain(0).At({0, 1.3f, 0}, Vec3{0, 180, 0});
  for (int ring = 0; ring < 3; ++ring) {
    face.Disc(ring == 1 ? kPlaster : kSovietRed, kForward * (0.03f + 0.01f * ring), 0.44f - 0.15f * ring);
  }
});

// The tip is at the origin, so the marker is placed by the point it indicates.
const Model kTargetMarker("TargetMarker", [](Kit& kit) { kit.Glowing().Lathe(kYellow, {{0, 0}, {0.5f, 1}}, 4); });

const Design kFiringLine("FiringLine", [](const Site& site) {
  site.Outdoors().Rod(kLog, {-4, 0.15f, 2}, {4, 0.15f, 2}, 0.18f, {}, 6);
  const Kit post = site.Bare().Mirrored().At({4.3f, 0, 2});
  post.Rod(kPlank, {0, -1, 0}, {0, 2.6f, 0}, 0.04f, {}, 5);
  post.Sheet(kSovietRed, {{0, 2.55f, 0}, {0.8f, 2.3f, 0}, {0, 2.05f, 0}});
});

// Range is the control that keeps the rules of the range, and must have a TargetDummyMarker. The
// trigger around the firing line, 12 m in radius, carries it, while the marker starts hidden.
template <class Range>
void MakeRange(Object& root, float distance, float target_size) {
  kFiringLine.Raise(root, tags::kStructure);
  Object& area = root.AddChild("RangeArea");
  area.SetLayer(layers::kAreas);
  area.Add<Trigger>(Shape::Sphere(12));
  Object& marker = root.AddChild("TargetMarker", {0, 4 * target_size, distance});
  marker.SetLocalScale(Vec3(target_size));
  marker.Add<ModelView>(kTargetMarker).Unlit = true;
  marker.Hide();
  area.Add<Range>().TargetDummyMarker = marker;

  for (const float lane : {-3, -1, 1, 3}) {
    // Sets each lane at its own distance: at 50 m the four stand at 45, about 48.3, about 51.7 and
    // 55 m. The spacing grows with the targets, from 3 m between lanes at size 1 to 9 m at size 3.
    // `lane` has to stay a float, or lane / 30 would be zero.
    Object& target = AddPlot(root, "Target", {lane * 1.5f * target_size, 0, distance * (1 + lane / 30)});
    target.SetLocalScale(Vec3(target_size));
    target.SetTag(tags::kTargetDummy);
    target.Add<ModelView>(kTargetModel);
    target.Add<Collider>(Shape::Box({1, 1.9f, 0.2f}, kUp * 0.95f));
    Emitter& splinters = AddEffect(target, "Splinters", effects::kWoodImpact, kUp * 1.3f, {0, 180, 0});
    // Without this the splinters would fly as soon as the target appears, before a hit.
    splinters.PlaysWhenSwitchedOn = false;
    splinters.Scale = 2 * target_size;
  }
}

void MakeAntiTankRifle(Object& root, AntiTankRifle type, std::string name, const Model& look) {
  auto& rifle = root.Add<L39LahtiControl>();
  rifle.Type = type;
  rifle.RifleModelName = std::move(name);
  rifle.L39ProjectilePrefab = &templates::kAntiTankBullet;
  root.Add<L39LahtiMotor>().RefL39LahtiControl = rifle;

  // Look, muzzle, flash and sights are all children of the bore, so they stay in line when it
  // turns.
  Object& bore = root.AddChild("Bore", kUp * models::kBipodHeight);
  bore.Add<ModelView>(look);
  rifle.BulletSpawnPos = bore.AddChild("Muzzle", {0, 0.1f, 1.7f});
  rifle.FireParticles = AddHiddenEffect(bore, "Flash", effects::kMuzzleFlash, kForward * 1.6f);
  rifle.FireParticles->Get<Emitter>()->Scale = 2.5f;

  // Hidden until it is needed, because it brings a camera and a listener of its own beside those
  // at the player's eyes.
  rifle.AimCamera = bore.AddChild("AimCamera", {0, 0.16f, -0.25f});
  rifle.AimCamera->Hide();
  rifle.AimCamera->Add<Listener>();
  Camera& sights = rifle.AimCamera->Add<Camera>();
  sights.Order = 1;
  sights.FieldOfView = 37;
  // Without kHeld, so that what he has in his hands does not show up in the sights.
  sights.Layers = LayerSet::All().Without({layers::kMapIcons, layers::kHeld});
}

// The box is centred at 3800 and 8000 high, so it reaches from 200 m below zero to 7800 m above. A
// flier stays inside it at ordinary heights. The y of `centre` and `size` is the map's z.
AreaRestrictionControl& AddArea(Vec2 centre, Vec2 size) {
  constexpr float kHeight = 8000;
  Object& volume = NewObject("Boundary", {centre.x, kHeight / 2 - 200, centre.y});
  volume.SetLayer(layers::kAreas);
  volume.Add<Trigger>(Shape::Box({size.x, kHeight, size.y}));
  auto& area = volume.Add<AreaRestrictionControl>();
  area.ShellPrefab = &templates::kBoundaryShell;
  return area;
}

}  // namespace

namespace templates {

const Template kMedKit("MedKit", [](Object& root) {
  root.Add<ModelView>(kMedKitModel);
  root.Add<MedKitControl>();
});

const Template kFieldHospital("FieldHospital", [](Object& root) {
  kHospitalTent.Raise(root, tags::kStructure);
  // The kit stands outside, to one side of the door: 2.8 is beyond the wall at about 2.3, and -1.6
  // is in front of the flaps at -2.5.
  SpawnUnder(AddPlot(root, "Dressings", {2.8f, 0, -1.6f}, -20), &kMedKit);
});

const Template kMineCrate("MineCrate", [](Object& root) {
  root.SetTag(tags::kLandMineSupply);
  root.Add<ModelView>(kMineCrateModel);
  // Centred at half its height, so the box rests on the ground.
  root.Add<Collider>(Shape::Box({0.9f, 0.55f, 0.6f}, kUp * 0.275f));
  root.Add<LandMineSupplyCrate>().MinesInCrate = 10;
});

const Template kPanzerschreckSupply("PanzerschreckSupply", [](Object& root) {
  root.Add<ModelView>(kRocketCrateModel);
  root.Add<PanzerschreckSupplyControl>();
});

const Template kPzB39("PzB39",
                      [](Object& root) { MakeAntiTankRifle(root, AntiTankRifle::kPzB39, "PzB 39", models::kPzB39); });
const Template kPTRD41("PTRD41", [](Object& root) {
  MakeAntiTankRifle(root, AntiTankRifle::kPtrd41, "PTRD-41", models::kPtrd41);
});
const Template kL39Lahti("L39Lahti", [](Object& root) {
  MakeAntiTankRifle(root, AntiTankRifle::kLahtiL39, "Lahti L-39", models::kLahtiL39);
});

const Template kShootingRange("ShootingRange", [](Object& root) { MakeRange<ShootingRangeControl>(root, 50, 1); });
// Three times as far with targets three times as large, so from the line they look as big as those
// of the shooting range.
const Template kArtilleryRange("ArtilleryRange", [](Object& root) { MakeRange<ArtilleryRangeControl>(root, 150, 3); });

}  // namespace templates

Object& AddFieldHospital(Side side, int sector, Vec3 place, float heading) {
  Object& hospital = Spawn(&templates::kFieldHospital, place, FromHeading(heading));
  HospitalManager::Instance->FieldHospitals(side, sector).Add(hospital);
  return hospital;
}

Object& AddBattleArea(Vec2 centre, Vec2 size, bool restrict_airspace) {
  AreaRestrictionControl& area = AddArea(centre, size);
  area.RestrictAirspace = restrict_airspace;
  return area.Self();
}

Object& AddForbiddenArea(Vec2 centre, Vec2 size) {
  AreaRestrictionControl& area = AddArea(centre, size);
  // Otherwise a pilot who crossed it would never be seen to leave.
  area.RestrictInside = area.RestrictAirspace = true;
  return area.Self();
}

}  // namespace motti
