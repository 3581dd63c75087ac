// The armoured car, the trucks and the propeller sled.
#include "content/vehicles/vehicle_parts.h"

namespace motti {
namespace {

using namespace models;
using namespace palette;
using namespace looks;

// Front wings that sweep down into running boards.
void Wings(const Kit& kit, float axle_z, float outer) {
  // Points are {z, y}, with z counted from the axle. The line runs back along the upper face and
  // returns along the lower one, which leaves a running board 0.05 thick. The arch's underside is
  // at 1, clear of a truck tyre that tops out at 0.92.
  const Outline side{{0.58f, 0.78f}, {0.3f, 1.06f},   {-0.3f, 1.06f}, {-0.8f, 0.62f}, {-1.7f, 0.62f},
                     {-1.7f, 0.57f}, {-0.76f, 0.57f}, {-0.28f, 1},    {0.28f, 1}};
  kit.NotFar().Tinted().Mirrored().At(kForward * axle_z).ExtrudeX(kPaintShade, side, outer - 0.45f, outer);
  Headlamp(kit.Mirrored(), {outer - 0.35f, 1.2f, axle_z + 0.38f});
}

// The pane stands upright around its own centre and faces forward, so callers place it and turn
// it: 90 degrees for a side window, 180 for one at the back.
void Pane(const Kit& kit, Vec2 size) {
  const Vec2 half = size / 2.0f;
  kit.NotFar().Face(kGlass, {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}},
                    kForward);
}

void TruckFrame(const Kit& kit) {
  kit.NotFar().Box(kCharred, {0, 0.72f, 0}, {0.9f, 0.2f, 5.7f});
  kit.NotFar().Box(kGunMetal, {0, 0.62f, 2.92f}, {1.8f, 0.12f, 0.08f});
  // The second rod lies 3.8 behind the first, at -1.65. Both places and the height of 0.46 agree
  // with FrontZ, RearZ and Radius in kTruckTyres, and should change together with them.
  kit.Near().Repeated(2, {0, 0, -3.8f}).Rod(kCharred, {-0.8f, 0.46f, 2.15f}, {0.8f, 0.46f, 2.15f}, 0.08f, {}, 4);
  Wings(kit, 2.15f, 1.08f);
}

void CabWindows(const Kit& kit, float front, float lean) {
  Pane(kit.Mirrored().At({0.38f, 1.82f, front}, {-lean, 0, 0}), {0.66f, 0.42f});
  Pane(kit.Mirrored().At({0.905f, 1.82f, 0.85f}, {0, 90, 0}), {0.62f, 0.4f});
  Pane(kit.At({0, 1.85f, 0.29f}, {0, 180, 0}), {0.7f, 0.26f});
}

// The square wooden cab and narrow bonnet of the Soviet trucks.
void SquareCab(const Kit& kit) {
  const Kit paint = kit.Tinted();
  paint.Box(kPaint, {0, 1.45f, 0.9f}, {1.8f, 1.35f, 1.2f});
  kit.NotFar().Box(kTar, {0, 2.16f, 0.95f}, {1.88f, 0.08f, 1.4f}, {.Top = {0.9f, 0.9f}});
  // The bonnet starts at 1.5, exactly where the cab's front wall ends (0.9 plus half of 1.2).
  paint.ExtrudeZ(kPaint,
                 {{-0.45f, 0.8f}, {-0.45f, 1.38f}, {-0.25f, 1.52f}, {0.25f, 1.52f}, {0.45f, 1.38f}, {0.45f, 0.8f}},
                 1.5f, 2.68f);
  kit.NotFar().Box(kCharred, {0, 1.12f, 2.69f}, {0.68f, 0.56f, 0.04f});
  kit.Near().Mirrored().Repeated(5, {0, 0, 0.15f}).Box(kCharred, {0.45f, 1.22f, 1.8f}, {0.02f, 0.22f, 0.04f});
  CabWindows(kit, 1.505f, 0);
}

// From afar one plain box replaces the floor and the planks. All is measured from the bed's
// height: the floor is 0.2 thick and centred at -0.1, so its top is at zero, which is the height
// where the gunner's place is put.
void CargoBed(const Kit& kit, Colour boards) {
  const Kit bed = kit.At({0, kTruckBedHeight, -1.35f});
  bed.Far().Tinted().Box(kPaint, {0, 0.15f, 0}, {2.2f, 0.7f, 3.2f});
  bed.NotFar().Box(kOldWood, {0, -0.1f, 0}, {2.2f, 0.2f, 3.2f});
  // Each plank is 0.165 high and the step is 0.19, so a gap of 0.025 shows between them.
  const Kit planks = bed.NotFar().Tinted().Grain(0.08f).Repeated(3, {0, 0.19f, 0});
  planks.Mirrored().Box(boards, {1.08f, 0.09f, 0}, {0.05f, 0.165f, 3.2f});
  planks.Mirrored(kForward).Box(boards, {0, 0.09f, 1.58f}, {2.2f, 0.165f, 0.05f});
  bed.Near().Mirrored().Repeated(4, {0, 0, 1}).Box(kGunMetal, {1.12f, 0.2f, -1.5f}, {0.04f, 0.72f, 0.07f});
}

// Built around its own origin with the sole at height zero, because it serves twice: as a part
// placed in the sled's hull and as the whole of kSledFrontSki. The two struts meet at 0.55, where
// the hull's axle passes.
void Ski(const Kit& kit) {
  kit.ExtrudeX(kDarkWood, {{1.15f, 0.28f}, {0.8f, 0.08f}, {-0.95f, 0.08f}, {-0.95f, 0}, {0.85f, 0}}, -0.14f, 0.14f);
  kit.NotFar().Mirrored(kForward).Beam(kGunMetal, {0, 0.06f, 0.35f}, {0, 0.55f, 0}, {0.06f, 0.06f});
}

const Model kSovietTruckHull("SovietTruckHull", [](Kit& kit) {
  TruckFrame(kit);
  SquareCab(kit);
  CargoBed(kit, kPaint);
});

const Model kFinnishTruckHull("FinnishTruckHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TruckFrame(kit);
  paint.ExtrudeX(
      kPaint,
      {{0.3f, 0.78f}, {1.6f, 0.78f}, {1.6f, 1.55f}, {1.42f, 2.08f}, {1.15f, 2.18f}, {0.45f, 2.18f}, {0.3f, 2.05f}},
      -0.9f, 0.9f, 0.05f);
  // The first section lies at 1.55, a little inside the cab's front at 1.6, so no gap opens
  // between cab and bonnet.
  paint.Hull(
      kPaint,
      {{1.55f, {1.4f, 0.8f}, 1.17f, 0.6f}, {2.55f, {0.9f, 0.72f}, 1.13f, 0.5f}, {2.8f, {0.62f, 0.62f}, 1.08f, 0.4f}});
  kit.Near().Repeated(5, {0, 0.1f, 0}).Box(kCharred, {0, 0.88f, 2.8f}, {0.42f, 0.05f, 0.03f});
  // The windscreen edge falls back 0.18 over a rise of 0.53, which is about 19 degrees. At the
  // pane's centre, 1.82 high, that edge is at 1.51, so 1.52 sets the glass just before it.
  CabWindows(kit, 1.52f, 19);
  CargoBed(kit, kPaintShade);
  // A wood gas generator.
  kit.NotFar().Rod(kGunMetal, {-1.1f, 0.65f, 0.45f}, {-1.1f, 2, 0.45f}, 0.2f);
});

const Model kRocketTruckHull("RocketTruckHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TruckFrame(kit);
  SquareCab(kit);
  // The deck's top is 1.02 + 0.05 = 1.07, the height at which kRocketTruck stands its ramp mount.
  paint.Box(kPaintShade, {0, 1.02f, -1.3f}, {2.1f, 0.1f, 3.1f});
  paint.NotFar().Box(kPaint, {0, 1.32f, -0.05f}, {1.5f, 0.5f, 0.45f}, {.Bevel = 0.08f});
  kit.Near().Mirrored().Beam(kGunMetal, {0.9f, 1, -2.8f}, {0.95f, 0.35f, -3}, {0.08f, 0.08f});
});

const Model kRampMount("RampMount", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  paint.NotFar().Rod(kPaintDark, kZero, kUp * 0.2f, 0.6f);
  // Mirrored both ways, one beam becomes four legs that meet in pairs 1.2 up. The ramp itself
  // turns at 1.3, just above them.
  paint.Mirrored().Mirrored(kForward).Beam(kPaint, {0.45f, 0.1f, 0.5f}, {0.75f, 1.2f, 0}, {0.09f, 0.09f});
});

const Model kRamp("RocketRamp", [](Kit& kit) {
  // Distance from the middle to the outermost rail. AddRockets spaces its rockets by the same sum,
  // so the two must stay alike for the rockets to lie on the rails.
  const float half = kRocketRailGap * (kRocketRails - 1) / 2;
  kit.Far().Box(kIron, {0, 0, 1.4f}, {2 * half, 0.15f, 5});
  // The rails run from -1.1 to 3.9, and that front end is the GunLength given in kRocketTruck.
  kit.NotFar().Repeated(kRocketRails, kRight * kRocketRailGap).Box(kIron, {-half, 0, 1.4f}, {0.06f, 0.14f, 5});
  kit.NotFar().Tinted().Repeated(3, {0, 0, 1.35f}).Rod(kPaint, {-half - 0.1f, 0, 0}, {half + 0.1f, 0, 0}, 0.05f, {}, 5);
});

const Model kArmouredCarHull("ArmouredCarHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  kit.NotFar().Box(kCharred, {0, 0.6f, 0}, {1, 0.25f, 4.3f});
  // Outlines are given as {x, z}, first the lower one and its height, then the upper one. The
  // body's top at 1.65 is also where kArmouredCar sets its turret.
  Plates(kit, {{0.62f, 1}, {0.9f, 0.3f}, {0.9f, -1.7f}, {0.6f, -2.25f}}, 0.75f,
         {{0.55f, 0.7f}, {0.78f, 0.25f}, {0.78f, -1.6f}, {0.5f, -2}}, 1.65f);
  Plates(kit, {{0.1f, 2.3f}, {0.45f, 2.1f}, {0.62f, 0.9f}}, 0.7f, {{0.08f, 2.2f}, {0.36f, 2.05f}, {0.55f, 0.8f}},
         1.33f);
  paint.NotFar().Box(kPaint, {0, 1.7f, 0.3f}, {1.15f, 0.16f, 0.8f}, {.Top = {0.9f, 0.8f}});
  paint.NotFar().Mirrored().ExtrudeX(
      kPaintShade, {{-0.1f, 0.8f}, {-0.4f, 1.03f}, {-2.05f, 1.03f}, {-2.3f, 0.8f}, {-2.03f, 0.97f}, {-0.42f, 0.97f}},
      0.7f, 1.05f);
  Wings(kit, 1.65f, 1.02f);
  VisionSlit(kit, {-0.27f, 1.52f, 0.76f});
  BallMount(kit, {0.3f, 1.5f, 0.74f});
  // Spare wheels, scaled by the same 0.42 that the car's Tyres give as Radius.
  kit.NotFar().Mirrored().At({0.92f, 0.8f, 0.45f}).Scaled(0.42f).AtMost(Detail::kMiddle).Add(kTyre);
});

const Model kArmouredCarTurret("ArmouredCarTurret", [](Kit& kit) {
  kit.Tinted().Lathe(kPaint, {{0.7f, 0}, {0.52f, 0.55f}, {0, 0.6f}}, 12);
  Hatch(kit, {0, 0.57f, -0.12f}, 0.3f);
});

const Model kArmouredCarGun("ArmouredCarGun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.2f, 0.55f, 8);
  // The length has to match GunLength in kArmouredCar, since the muzzle effect is placed by that
  // figure and not by the model.
  GunTube(kit, 1.6f, 0.045f);
});

const Model kPropellerSledHull("PropellerSledHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  // Each section gives its z, then width and height, then the height of its centre. The cabin's
  // roof is thus at 1.12 + 0.625 = 1.745.
  paint.Hull(kPaint, {{-1.9f, {0.7f, 0.7f}, 1.1f, 0.6f},
                      {-0.9f, {1.3f, 1.25f}, 1.12f, 0.8f},
                      {0.75f, {1.3f, 1.25f}, 1.12f, 0.8f},
                      {1.2f, {1.15f, 0.78f}, 0.89f, 0.7f},
                      {2.1f, {0.55f, 0.4f}, 0.75f, 0.4f}});
  // Between the sections at 0.75 and 1.2 the top drops from 1.745 to 1.28, about as much as it
  // runs forward, hence 45 degrees.
  Pane(kit.Mirrored().At({0.24f, 1.53f, 0.99f}, {-45, 0, 0}), {0.42f, 0.42f});
  Pane(kit.Mirrored().Repeated(2, {0, 0, -0.58f}).At({0.655f, 1.36f, 0.4f}, {0, 90, 0}), {0.45f, 0.28f});
  Headlamp(kit, {0, 1, 2.1f});
  Ski(kit.Mirrored().At({1.1f, 0, -1.1f}));
  kit.NotFar().Rod(kGunMetal, {-1.1f, 0.55f, -1.1f}, {1.1f, 0.55f, -1.1f}, 0.05f, {}, 5);
  // The radial engine on its pylon, and the guard around the propeller.
  const Kit engine = kit.At(kPropellerAt);
  engine.Tinted().LatheZ(kPaintShade, {{0, 0.08f}, {0.24f, 0.15f}, {0.3f, 0.6f}, {0, 1.4f}}, 8);
  engine.NotFar().Around(5, kForward).Rod(kGunMetal, {0, 0.15f, 0.3f}, {0, 0.5f, 0.3f}, 0.09f, {}, 5);
  // The pylon and the guard below are placed in the hull's own measures. A change of kPropellerAt
  // moves the engine but leaves these two behind.
  paint.NotFar().Beam(kPaintShade, {0, 1.3f, -1.5f}, {0, 1.8f, -1.75f}, {0.2f, 0.5f});
  // Both halves of the guard end at x = 0, where they join into one hoop.
  kit.NotFar().Mirrored().Pipe(
      kRedOchre, {{0.6f, 0.9f, -0.9f}, {1.35f, 0.9f, -2}, {1.2f, 0.6f, -2.55f}, {0, 0.5f, -2.6f}}, 0.03f, 4);
});

constexpr Tyres kTruckTyres{.HalfGauge = 0.88f, .Radius = 0.46f, .FrontZ = 2.15f, .RearAxles = 1, .RearZ = -1.65f};

// Both sides' trucks differ only in their hull.
constexpr VehicleLook TruckLook(const Model& hull) {
  return {.Hull = &hull,
          .Size = {2.2f, kTruckBedHeight, 5.9f},
          .TurretAt = {0, kTruckBedHeight, 0.9f},
          .TurretSize = {1.8f, 1, 1.2f},
          .MarkingAt = {0.905f, 1.25f, 0.9f},
          .MarkingOnHull = true,
          .Tyres = kTruckTyres};
}

}  // namespace

const Model models::kSledPropeller("SledPropeller", [](Kit& kit) {
  // Two blades, half a turn apart. The 20 degrees turn each blade about its own length, which
  // gives it its pitch.
  kit.Around(2, kForward)
      .At(kZero, {0, 20, 0})
      .ExtrudeZ(kGunStock, {{-0.05f, 0}, {-0.11f, 0.7f}, {0, 1.15f}, {0.11f, 0.7f}, {0.05f, 0}}, -0.02f, 0.02f);
  kit.NotFar().Ball(kSteel, kZero, 0.11f, 6);
});

const Model models::kSledFrontSki("SledFrontSki", Ski);

// Tank rounds show this model too, squashed, so a change of its length or thickness alters them as
// well.
const Model models::kRampRocket("RampRocket", [](Kit& kit) {
  kit.NotFar().LatheZ(kBrightSteel, {{0.05f, -0.8f}, {0.066f, 0.5f}, {0, 0.9f}}, 5);
  // Each pass makes two opposite fins, one pair at 45 degrees and the next at -45, so the four
  // form a cross.
  kit.Near().Turned({0, 0, 45}).Around(2, kForward).Sheet(kGunMetal, {{0, 0, -0.4f}, {0.15f, 0, -0.8f}, {0, 0, -0.8f}});
  kit.Near()
      .Turned({0, 0, -45})
      .Around(2, kForward)
      .Sheet(kGunMetal, {{0, 0, -0.4f}, {0.15f, 0, -0.8f}, {0, 0, -0.8f}});
});

constexpr VehicleLook looks::kArmouredCar{
    .Hull = &kArmouredCarHull,
    .Size = {2.07f, 1.65f, 4.6f},
    .Turret = &kArmouredCarTurret,
    .TurretAt = {0, 1.65f, -1.05f},
    .TurretSize = {1.3f, 0.6f, 1.3f},
    .Gun = &kArmouredCarGun,
    .GunAt = {0, 0.32f, 0.5f},
    .GunLength = 1.6f,
    .MarkingAt = {0.62f, 0.28f, 0},
    .MarkingLean = 18,
    .Tyres = Tyres{.HalfGauge = 0.86f, .Radius = 0.42f, .FrontZ = 1.65f, .RearAxles = 2, .RearZ = -0.75f}};
constexpr VehicleLook looks::kFinnishTruck = TruckLook(kFinnishTruckHull);
constexpr VehicleLook looks::kSovietTruck = TruckLook(kSovietTruckHull);
constexpr VehicleLook looks::kRocketTruck{
    .Hull = &kRocketTruckHull,
    .Size = {2.2f, 1.5f, 5.9f},
    .Turret = &kRampMount,
    .TurretAt = {0, 1.07f, -1.7f},
    .TurretSize = {1.4f, 0.9f, 1},
    .Gun = &kRamp,
    .GunAt = {0, 1.3f, 0},
    .GunLength = 3.9f,
    .MarkingAt = {0.905f, 1.25f, 0.9f},
    .MarkingOnHull = true,
    .Tyres = Tyres{.HalfGauge = 0.88f, .Radius = 0.46f, .FrontZ = 2.15f, .RearAxles = 2, .RearZ = -1.1f}};
// No Tyres are given, as the sled runs on skis. The turret's place at 1.72 is just under the roof
// at 1.745.
constexpr VehicleLook looks::kPropellerSled{.Hull = &kPropellerSledHull,
                                            .Size = {2.2f, 1.2f, 4.8f},
                                            .TurretAt = {0, 1.72f, 0.1f},
                                            .TurretSize = {1.2f, 0.1f, 1.6f},
                                            .GunAt = {0, 0.3f, 0},
                                            .GunLength = 1,
                                            .MarkingAt = {0.66f, 0.98f, -0.3f},
                                            .MarkingOnHull = true};

}  // namespace motti
