// The tanks of Soviet make, some of which the Finns have captured.
#include "content/vehicles/vehicle_parts.h"

namespace motti::looks {
namespace {

using namespace models;
using namespace palette;

// In metres: the track's outer edge from the middle line and its width, then its front and rear
// ends as z, height and radius, then the number of road wheels, their radius and the z of the
// first and the last. Here the band reaches from 1.2 in to 0.9, just clear of the hull's side at
// 0.88; a wider hull would cut into it.
constexpr Tracks kT26Tracks{1.2f, 0.3f, {1.95f, 0.74f, 0.3f}, {-2, 0.62f, 0.27f}, 8, 0.165f, 1.3f, -1.35f, 4};
constexpr Tracks kT28Tracks{1.42f, 0.38f, {3.25f, 0.95f, 0.36f}, {-3.2f, 0.9f, 0.38f}, 10, 0.2f, 2.3f, -2.3f, 0};
constexpr Tracks kT34Tracks{1.5f, 0.5f, {2.6f, 0.7f, 0.25f}, {-2.6f, 0.63f, 0.31f}, 5, 0.42f, 1.85f, -1.8f, 0};
constexpr Tracks kSU76Tracks{1.35f, 0.32f, {2.1f, 0.68f, 0.25f}, {-2.15f, 0.6f, 0.25f}, 6, 0.26f, 1.55f, -1.55f, 3};
constexpr Tracks kKVTracks{1.66f, 0.65f, {2.95f, 0.76f, 0.33f}, {-2.95f, 0.74f, 0.36f}, 6, 0.31f, 2.1f, -2.1f, 3};

// The handrail aerial around a turret's top.
void FrameAerial(const Kit& kit, float radius, float height) {
  // Seven points, from 45 degrees round to 315, so that the quarter straight ahead stays open
  // above the gun.
  Points rail;
  for (int degrees = 45; degrees <= 315; degrees += 45) {
    rail.push_back(Rotate(FromHeading(static_cast<float>(degrees)), {0, height, radius}));
  }
  kit.Near().Pipe(kGunMetal, rail, 0.02f, 3);
  // The struts meet the rail at its points for 90 and 270 degrees. Their feet, at 0.7 of the
  // radius, have to lie within the turret's wall: 0.6 against about 0.66 on the T-26.
  kit.Near().Mirrored().Beam(kGunMetal, {radius * 0.7f, height - 0.2f, 0}, {radius, height, 0}, {0.03f, 0.03f});
}

// It lies fore and aft, 0.9 m long, with `at` at its middle, so a row of them needs a longer step
// than that.
void FuelDrum(const Kit& kit, Vec3 at) {
  kit.NotFar().Tinted().Rod(kPaintShade, at - kForward * 0.45f, at + kForward * 0.45f, 0.2f);
}

const Model kT26Hull("T26Hull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kT26Tracks);
  // The guards must clear the higher end of the track, here 0.74 + 0.3 = 1.04. The other hulls
  // leave much the same gap, 0.09 to 0.12.
  TrackGuards(kit, kT26Tracks, 1.13f);
  paint.ExtrudeX(kPaint,
                 {{1.75f, 0.38f},
                  {2.2f, 0.75f},
                  {2.15f, 0.95f},
                  {1.25f, 1.15f},
                  {-0.7f, 1.3f},
                  {-2.1f, 1.1f},
                  {-2.15f, 0.7f},
                  {-1.8f, 0.38f}},
                 -0.88f, 0.88f);
  // Its top is at 1.32 + 0.23 = 1.55, the height at which both looks that use this hull put their
  // turret.
  paint.Box(kPaint, {0, 1.32f, 0.3f}, {1.76f, 0.46f, 1.95f}, {.Top = {0.94f, 0.92f}, .Bevel = 0.04f});
  // Two bars to a side, 1.5 apart: the first lies across the front four of the eight road wheels,
  // the second across the rear four.
  paint.Near()
      .Mirrored()
      .Repeated(2, {0, 0, -1.5f})
      .Beam(kPaintDark, {1.2f, 0.46f, 1.15f}, {1.2f, 0.46f, 0.25f}, {0.06f, 0.1f});
  VisionSlit(kit, {0.42f, 1.38f, 1.25f});
  Headlamp(kit, {-0.3f, 1.25f, 1.65f});
  // Tilted with the rear deck, which falls from 1.3 to 1.1 over 1.4 m, or 8 degrees, and raised
  // 0.02 above it so that the deck does not swallow it.
  Grille(kit.At({0, 1.23f, -1.35f}, {-8, 0, 0}), kZero, {1.1f, 0.9f});
  kit.NotFar().Rod(kRust, {-0.65f, 1.15f, -2.2f}, {0.55f, 1.15f, -2.2f}, 0.13f);
  paint.NotFar().Box(kPaintShade, {-1.04f, 1.28f, -1.1f}, {0.28f, 0.24f, 0.8f});
  Tools(kit, {1.05f, 1.18f, -0.9f});
});

const Model kT26Turret("T26Turret", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  // The points are radius and height above the turret's foot, turned about the upright axis in 12
  // sides. The last has radius 0 and so closes the roof.
  paint.Lathe(kPaint, {{0.68f, 0}, {0.65f, 0.62f}, {0, 0.67f}}, 12);
  paint.NotFar().Box(kPaint, {0, 0.37f, -0.7f}, {0.85f, 0.5f, 0.65f}, {.Bevel = 0.1f});
  Hatch(kit.Mirrored(), {0.27f, 0.64f, -0.12f}, 0.23f);
  paint.Near().Rod(kPaintDark, {-0.3f, 0.62f, 0.32f}, {-0.3f, 0.85f, 0.32f}, 0.06f, {}, 5);
  FrameAerial(kit, 0.85f, 0.68f);
});

const Model kT26Gun("T26Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.22f, 0.66f, 8);
  GunTube(kit, 1.6f, 0.045f);
});

const Model kFlameTurret("FlameTurret", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  paint.Lathe(kPaint, {{0.7f, 0}, {0.54f, 0.62f}, {0, 0.66f}}, 12);
  Hatch(kit, {0, 0.63f, -0.08f}, 0.34f);
  kit.NotFar().Mirrored().Rod(kRedOchre, {0.2f, 0.08f, -0.76f}, {0.2f, 0.58f, -0.72f}, 0.17f);
});

const Model kFlameGun("FlameGun", [](Kit& kit) {
  kit.Tinted().Box(kPaintShade, {0, 0, 0.15f}, {0.45f, 0.38f, 0.45f}, {.Bevel = 0.05f});
  kit.Tinted().Rod(kPaint, kZero, {0, 0, 0.85f}, 0.15f, 0.11f);
  // The nozzle ends at 1.05, which is the GunLength of kOT130; the two have to agree.
  kit.NotFar().Rod(kCharred, {0, 0, 0.85f}, {0, 0, 1.05f}, 0.07f, 0.1f);
});

const Model kT28Hull("T28Hull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kT28Tracks);
  TrackGuards(kit, kT28Tracks, 1.42f);
  paint.ExtrudeX(
      kPaint,
      {{2.9f, 0.5f}, {3.5f, 0.95f}, {2.6f, 1.38f}, {-0.8f, 1.65f}, {-2.4f, 1.65f}, {-3.5f, 1.25f}, {-3.1f, 0.5f}},
      -1.02f, 1.02f);
  // Carries the main turret: its top, 1.65 + 0.25, is the 1.9 of TurretAt, and it is centred on
  // the same z of 0.1.
  paint.Box(kPaint, {0, 1.65f, 0.1f}, {2.04f, 0.5f, 2.1f}, {.Bevel = 0.1f});
  paint.NotFar().Box(kPaint, {0, 1.52f, 2.15f}, {0.6f, 0.4f, 1.3f}, {.Top = {1, 0.8f}});
  VisionSlit(kit, {0, 1.57f, 2.73f});
  const Kit side = paint.NotFar().Mirrored();
  // The skirts, from 1.36 to 1.44, enclose the track's outer edge at 1.42.
  side.ExtrudeX(kPaint, {{2.4f, 0.36f}, {2.75f, 0.75f}, {2.6f, 1.1f}, {-2.6f, 1.1f}, {-2.7f, 0.75f}, {-2.4f, 0.36f}},
                1.36f, 1.44f);
  // The discs are turned to face sideways and stand 0.01 outside the skirt. Repeated comes before
  // At, so that the step of 1.2 runs along the hull and not along the turned axis.
  kit.Near().Mirrored().Repeated(4, {0, 0, 1.2f}).At({1.45f, 0.92f, -1.8f}, {0, 90, 0}).Disc(kCharred, kZero, 0.13f, 6);
  // The two small turrets beside the driver's cab are part of the hull's model, so they do not
  // turn with the main one. Their ball mounts below sit in the front of the wall, at about 1.7 +
  // 0.45.
  side.At({0.7f, 1.35f, 1.7f}).Lathe(kPaint, {{0.46f, 0}, {0.44f, 0.55f}, {0, 0.6f}});
  BallMount(kit.Mirrored(), {0.7f, 1.7f, 2.12f});
  side.Box(kPaintShade, {1.22f, 1.6f, -0.3f}, {0.34f, 0.32f, 1.3f});
  Headlamp(kit.Mirrored(), {0.7f, 1.35f, 3});
  Grille(kit, {0, 1.67f, -1.7f}, {1.5f, 1.1f});
  // Lies on the sloping tail, which drops 0.4 over 1.1 m: 20 degrees, and a height of 1.47 at z
  // -2.9.
  Hatch(kit.At({0, 1.47f, -2.9f}, {-20, 0, 0}), kZero, 0.5f);
});

const Model kT28Turret("T28Turret", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  paint.Lathe(kPaint, {{0.88f, 0}, {0.88f, 0.72f}, {0, 0.78f}}, 12);
  paint.NotFar().Box(kPaint, {0, 0.42f, -0.9f}, {1.1f, 0.6f, 0.7f}, {.Bevel = 0.08f});
  Hatch(kit.Mirrored(), {0.36f, 0.75f, -0.15f}, 0.27f);
  BallMount(kit, {0.5f, 0.42f, 0.7f});
  FrameAerial(kit, 1.12f, 0.8f);
});

const Model kT28Gun("T28Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0, 0.1f}, {0.5f, 0.46f, 0.4f}, {.Bevel = 0.06f});
  GunTube(kit, 1.25f, 0.075f);
});

const Model kT34Hull("T34Hull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kT34Tracks);
  TrackGuards(kit, kT34Tracks, 1.06f);
  paint.NotFar().ExtrudeX(kPaintShade,
                          {{2.45f, 0.4f}, {2.95f, 0.8f}, {2.55f, 1.05f}, {-2.9f, 1.05f}, {-2.95f, 0.8f}, {-2.5f, 0.4f}},
                          -0.98f, 0.98f);
  // The upper hull is given as half outlines of x and z, the lower at height 1.04 and the upper at
  // 1.62, with corners that answer each other one for one. The front edge goes back a full metre
  // in that 0.58 of height, which gives the flat glacis of about 30 degrees; the sides lean in by
  // 0.42.
  Plates(kit, {{0.98f, 2.6f}, {1.4f, 2.3f}, {1.4f, -2.9f}}, 1.04f, {{0.85f, 1.6f}, {0.98f, 1.5f}, {0.98f, -2.3f}},
         1.62f);
  // The 30 degrees are the slope of the glacis, so change them with the outlines above.
  paint.NotFar().At({-0.35f, 1.35f, 2.1f}, {30, 0, 0}).Box(kPaintShade, kZero, {0.62f, 0.1f, 0.65f}, {.Bevel = 0.03f});
  BallMount(kit, {0.5f, 1.36f, 2.12f});
  Headlamp(kit, {-1.1f, 1.55f, 1.6f});
  Grille(kit, {0, 1.64f, -1.9f}, {1.6f, 0.7f});
  paint.NotFar().Box(kPaint, {0, 1.66f, -1}, {0.9f, 0.14f, 1}, {.Top = {0.8f, 1}});
  // Two to a side, centred at z -0.75 and -1.8, which leaves 0.15 between them. At x 1.3 they just
  // miss the sloping side, which is at about 1.07 at this height.
  FuelDrum(kit.Mirrored().Repeated(2, {0, 0, -1.05f}), {1.3f, 1.5f, -0.75f});
  kit.Near().Mirrored().Rod(kRust, {0.5f, 1.4f, -2.5f}, {0.5f, 1.2f, -2.98f}, 0.09f, {}, 6);
  Aerial(kit, {1.12f, 1.45f, 1.2f});
});

const Model kT34Turret("T34Turret", [](Kit& kit) {
  Plates(kit, {{0.45f, 1}, {0.98f, 0.1f}, {0.62f, -1.15f}}, 0.06f, {{0.33f, 0.8f}, {0.72f, 0.05f}, {0.48f, -0.95f}},
         0.76f);
  // The plates begin 0.06 above the turret's foot; this collar fills the gap down to the hull's
  // roof.
  kit.NotFar().Tinted().Open().Rod(kPaintDark, kZero, kUp * 0.07f, 0.75f);
  Hatch(kit.Mirrored(), {0.3f, 0.76f, -0.3f}, 0.26f);
  kit.Near().Tinted().Rod(kPaintDark, {-0.3f, 0.75f, 0.35f}, {-0.3f, 0.98f, 0.35f}, 0.07f, {}, 5);
});

const Model kT34Gun("T34Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.28f, 0.72f, 8);
  kit.NotFar().Tinted().Beam(kPaint, {0, -0.03f, 0}, {0, -0.03f, 0.75f}, {0.32f, 0.42f}, Vec2{0.24f, 0.3f});
  GunTube(kit, 2.45f, 0.06f);
});

const Model kSU76Hull("SU76Hull", [](Kit& kit) {
  TrackBands(kit, kSU76Tracks);
  TrackGuards(kit, kSU76Tracks, 1.02f);
  kit.Tinted().ExtrudeX(kPaint, {{2.05f, 0.35f}, {2.42f, 0.75f}, {1.3f, 1.35f}, {-2.3f, 1.35f}, {-2.3f, 0.35f}}, -1.02f,
                        1.02f);
  // The nose rises 0.6 over 1.12 m, hence the 28 degrees.
  Hatch(kit.At({0, 1.12f, 1.75f}, {28, 0, 0}), kZero, 0.3f);
  Grille(kit, {0.55f, 1.37f, 0.8f}, {0.7f, 0.8f});
  kit.NotFar().Rod(kRust, {1.18f, 1.2f, 1}, {1.18f, 1.2f, -0.2f}, 0.11f);
  Headlamp(kit, {-1.15f, 1.2f, 1.8f});
  Tools(kit, {-1.2f, 1.07f, 0.7f});
});

// Fills the place of the turret in the look, though it is an open fighting compartment. Its foot
// is on the rear deck at 1.35, and having no roof it needs the floor and the fittings inside.
const Model kSU76Casemate("SU76Casemate", [](Kit& kit) {
  OpenPlates(kit, {{0.75f, 1.1f}, {1.15f, 0.6f}, {1.15f, -1.1f}}, 0, {{0.55f, 0.72f}, {0.92f, 0.42f}, {0.92f, -1}},
             0.88f);
  kit.NotFar().Tinted().Box(kPaintDark, {0, 0.02f, -0.2f}, {2.26f, 0.06f, 1.75f});
  kit.Near()
      .Mirrored()
      .Repeated(5, {0, 0, -0.17f})
      .Rod(kBrass, {0.8f, 0.05f, -0.1f}, {0.8f, 0.65f, -0.1f}, 0.05f, 0.03f, 4);
  Aerial(kit, {0.95f, 0.7f, 0.3f});
});

const Model kSU76Gun("SU76Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Beam(kPaint, kZero, {0, 0, 0.8f}, {0.5f, 0.55f}, Vec2{0.26f, 0.42f});
  // Reaches a metre behind the gun's pivot, into the compartment, where it can be seen from above.
  kit.NotFar().Box(kGunMetal, {0, 0, -0.55f}, {0.28f, 0.3f, 0.9f});
  GunTube(kit, 2.6f, 0.055f, true);
});

// Serves both the KV-1 and the KV-2, so its roof at 1.65 has to suit either turret.
const Model kKVHull("KVHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kKVTracks);
  TrackGuards(kit, kKVTracks, 1.22f);
  paint.ExtrudeX(kPaint,
                 {{2.85f, 0.42f},
                  {3.3f, 0.9f},
                  {3.15f, 1.1f},
                  {2.2f, 1.3f},
                  {2, 1.65f},
                  {-2.7f, 1.65f},
                  {-3.3f, 1.3f},
                  {-3.3f, 0.85f},
                  {-2.9f, 0.42f}},
                 -1, 1);
  VisionSlit(kit, {0, 1.48f, 2.12f});
  BallMount(kit, {-0.55f, 1.46f, 2.08f});
  Headlamp(kit, {0.62f, 1.5f, 2.28f});
  // The grilles begin 0.49 from the middle line, which leaves room between them for the round
  // hatch of 0.38 radius.
  Grille(kit.Mirrored(), {0.7f, 1.67f, -1.6f}, {0.42f, 1.3f});
  Hatch(kit, {0, 1.65f, -1.6f}, 0.38f);
  paint.NotFar().Mirrored().Box(kPaintShade, {1.35f, 1.4f, -2.1f}, {0.5f, 0.3f, 0.95f}, {.Bevel = 0.04f});
  FuelDrum(kit.Mirrored(), {1.35f, 1.45f, -0.8f});
  Tools(kit, {1.35f, 1.27f, 1.4f});
  Aerial(kit, {-0.85f, 1.3f, 2.3f});
});

const Model kKV1Turret("KV1Turret", [](Kit& kit) {
  Plates(kit, {{0.68f, 1.1f}, {1, 0.6f}, {1, -0.9f}, {0.55f, -1.55f}}, 0.03f,
         {{0.56f, 0.95f}, {0.82f, 0.55f}, {0.82f, -0.85f}, {0.45f, -1.42f}}, 0.88f);
  Hatch(kit, {0, 0.88f, -0.45f}, 0.34f);
  kit.Near().Tinted().Mirrored().Rod(kPaintDark, {0.45f, 0.85f, 0.45f}, {0.45f, 1.12f, 0.45f}, 0.08f, {}, 5);
  // The half turn puts the mount in the rear wall: z 1.47 in the turned kit is -1.47 in the
  // turret's own axes.
  BallMount(kit.Turned({0, 180, 0}), {0, 0.45f, 1.47f});
});

const Model kKV1Gun("KV1Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.34f, 0.95f, 8);
  kit.NotFar().Tinted().Box(kPaint, {0, -0.04f, 0.45f}, {0.36f, 0.44f, 0.5f}, {.Bevel = 0.05f});
  GunTube(kit, 2.4f, 0.065f);
});

const Model kKV2Turret("KV2Turret", [](Kit& kit) {
  const Outline plan{{0.72f, 1.2f}, {1.02f, 0.75f}, {1.02f, -1.1f}, {0.7f, -1.6f}};
  // The same plan at the foot and at 1.35 makes the walls upright. The tier above draws in just
  // the front corners, from 1.2 to 0.6 and from 0.75 to 0.4, so the roof slopes at the front while
  // sides and rear go straight up to 1.6.
  Plates(kit, plan, 0.03f, plan, 1.35f);
  Plates(kit.NotFar(), plan, 1.35f, {{0.72f, 0.6f}, {1.02f, 0.4f}, {1.02f, -1.1f}, {0.7f, -1.6f}}, 1.6f);
  // The step goes sideways and back at once, so the second hatch is at x -0.4 and z -0.9,
  // diagonally behind the first.
  Hatch(kit.Repeated(2, {-0.8f, 0, -0.8f}), {0.4f, 1.6f, -0.1f}, 0.32f);
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0.7f, -1.62f}, {0.8f, 0.95f, 0.06f});
  kit.Near()
      .Mirrored()
      .Repeated(3, {0, 0.35f, 0})
      .Beam(kGunMetal, {1.06f, 0.35f, -0.95f}, {1.06f, 0.35f, -0.6f}, {0.04f, 0.03f});
});

const Model kKV2Gun("KV2Gun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.48f, 1, 8);
  kit.NotFar().Tinted().Beam(kPaint, {0, -0.1f, 0.2f}, {0, -0.1f, 0.95f}, {0.62f, 0.72f}, Vec2{0.48f, 0.55f});
  GunTube(kit, 2.3f, 0.125f);
});

}  // namespace

// GunLength repeats the length given to GunTube in the gun's model, and a new barrel needs both
// changed. MarkingAt is in the turret's axes, 0.01 outside the wall, whose radius at that height
// is 0.664; any less and the marking would sink into it.
constexpr VehicleLook kT26{.Hull = &kT26Hull,
                           .Size = {2.44f, 1.5f, 4.6f},
                           .Turret = &kT26Turret,
                           .TurretAt = {-0.15f, 1.55f, 0.25f},
                           .TurretSize = {1.3f, 0.67f, 1.5f},
                           .Gun = &kT26Gun,
                           .GunAt = {0, 0.35f, 0.55f},
                           .GunLength = 1.6f,
                           .MarkingAt = {0.675f, 0.33f, 0},
                           .Tracks = kT26Tracks};
// The T-26 hull with its turret on the other side of the middle line. MarkingLean follows the
// cone, which narrows by 0.16 over 0.62 of height, some 14 degrees.
constexpr VehicleLook kOT130{.Hull = &kT26Hull,
                             .Size = {2.44f, 1.5f, 4.6f},
                             .Turret = &kFlameTurret,
                             .TurretAt = {0.15f, 1.55f, 0.25f},
                             .TurretSize = {1.3f, 0.67f, 1.4f},
                             .Gun = &kFlameGun,
                             .GunAt = {0, 0.33f, 0.45f},
                             .GunLength = 1.05f,
                             .MarkingAt = {0.63f, 0.32f, 0},
                             .MarkingLean = 14,
                             .Tracks = kT26Tracks};
constexpr VehicleLook kT28{.Hull = &kT28Hull,
                           .Size = {2.87f, 1.7f, 7.2f},
                           .Turret = &kT28Turret,
                           .TurretAt = {0, 1.9f, 0.1f},
                           .TurretSize = {1.76f, 0.78f, 2},
                           .Gun = &kT28Gun,
                           .GunAt = {0, 0.42f, 0.78f},
                           .GunLength = 1.25f,
                           .MarkingAt = {0.89f, 0.38f, 0},
                           .Tracks = kT28Tracks};
// GunAt is counted from the turret, so the muzzle is at 0.6 + 0.82 + 2.45 = 3.87, nearly a metre
// beyond the nose. The lean of 18 degrees is that of the turret's side at z -0.3, behind its
// widest point.
constexpr VehicleLook kT34{.Hull = &kT34Hull,
                           .Size = {3, 1.62f, 5.9f},
                           .Turret = &kT34Turret,
                           .TurretAt = {0, 1.62f, 0.6f},
                           .TurretSize = {1.8f, 0.76f, 2},
                           .Gun = &kT34Gun,
                           .GunAt = {0, 0.4f, 0.82f},
                           .GunLength = 2.45f,
                           .MarkingAt = {0.8f, 0.42f, -0.3f},
                           .MarkingLean = 18,
                           .Tracks = kT34Tracks};
// With the casemate so far back the muzzle comes to -1.15 + 0.8 + 2.6 = 2.25, still short of the
// nose at 2.42.
constexpr VehicleLook kSU76{.Hull = &kSU76Hull,
                            .Size = {2.7f, 1.35f, 4.9f},
                            .Turret = &kSU76Casemate,
                            .TurretAt = {0, 1.35f, -1.15f},
                            .TurretSize = {2.2f, 0.88f, 2.1f},
                            .Gun = &kSU76Gun,
                            .GunAt = {0, 0.42f, 0.8f},
                            .GunLength = 2.6f,
                            .MarkingAt = {1.04f, 0.45f, -0.25f},
                            .MarkingLean = 15,
                            .Tracks = kSU76Tracks};
// The turret's side goes in by 0.18 over 0.85 of height, hence the lean of 12 degrees.
constexpr VehicleLook kKV1{.Hull = &kKVHull,
                           .Size = {3.32f, 1.65f, 6.7f},
                           .Turret = &kKV1Turret,
                           .TurretAt = {0, 1.65f, 0.65f},
                           .TurretSize = {2, 0.88f, 2.4f},
                           .Gun = &kKV1Gun,
                           .GunAt = {0, 0.45f, 0.95f},
                           .GunLength = 2.4f,
                           .MarkingAt = {0.915f, 0.46f, -0.1f},
                           .MarkingLean = 12,
                           .Tracks = kKVTracks};
// No lean, as the walls are upright where the marking is; it stands 0.005 off the side at 1.02.
constexpr VehicleLook kKV2{.Hull = &kKVHull,
                           .Size = {3.32f, 1.65f, 6.7f},
                           .Turret = &kKV2Turret,
                           .TurretAt = {0, 1.65f, 0.65f},
                           .TurretSize = {2.04f, 1.6f, 2.6f},
                           .Gun = &kKV2Gun,
                           .GunAt = {0, 0.7f, 1.05f},
                           .GunLength = 2.3f,
                           .MarkingAt = {1.025f, 0.85f, 0.05f},
                           .Tracks = kKVTracks};

}  // namespace motti::looks
