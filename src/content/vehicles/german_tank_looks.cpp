// The tracked vehicles of German make, which serve on the Finnish side.
#include "content/vehicles/vehicle_parts.h"

namespace motti::looks {
namespace {

using namespace models;
using namespace palette;

// Each set of tracks serves both the hull model and the VehicleLook at the end of the file, which
// keeps the two in agreement. The sets are also shared between vehicles: a change here moves the
// StuG along with the Panzer III, and the next set carries the Flakpanzer as well as the Panzer
// IV. The values are filled in by position.
constexpr Tracks kPanzerIIITracks{1.45f, 0.4f, {2.3f, 0.72f, 0.36f}, {-2.3f, 0.7f, 0.34f}, 6, 0.26f, 1.45f, -1.45f, 3};
constexpr Tracks kPanzerIVTracks{1.44f, 0.4f, {2.5f, 0.72f, 0.36f}, {-2.55f, 0.68f, 0.32f}, 8, 0.235f, 1.75f, -1.8f, 4};
constexpr Tracks kTigerTracks{1.8f, 0.72f, {2.65f, 0.68f, 0.4f}, {-2.7f, 0.6f, 0.33f}, 6, 0.42f, 1.85f, -1.9f, 0};
constexpr Tracks kHalfTrackTracks{1, 0.3f, {0.95f, 0.6f, 0.28f}, {-2.3f, 0.45f, 0.33f}, 5, 0.32f, 0.35f, -1.75f, 0};

void SpareLinks(const Kit& kit, Vec3 at) {
  // Starting 0.54 to the left, which is one and a half steps of 0.36, centres the row on the given
  // point: the links sit at -0.54, -0.18, 0.18 and 0.54, with gaps of 0.06.
  kit.Near().Repeated(4, {0.36f, 0, 0}).Box(kRust, at - kRight * 0.54f, {0.3f, 0.26f, 0.06f});
}

// The lower hull of the two medium tanks, with its stepped nose.
void MediumChassis(const Kit& kit, const Tracks& tracks) {
  // Nose and tail follow the tracks, and the outline below is measured from them. The Panzer III
  // gets 2.7 and -2.65, the Panzer IV 2.9 and -2.9.
  const float nose = tracks.Front.Z + 0.4f;
  const float tail = tracks.Rear.Z - 0.35f;
  TrackBands(kit, tracks);
  TrackGuards(kit, tracks, 1.19f);
  kit.Tinted().ExtrudeX(kPaint,
                        {{nose - 0.45f, 0.4f},
                         {nose, 0.7f},
                         {nose - 0.1f, 1.1f},
                         {nose - 1.1f, 1.24f},
                         {tail, 1.24f},
                         {tail + 0.1f, 0.65f},
                         {tail + 0.5f, 0.4f}},
                        -1.02f, 1.02f);
  // At this height the nose plate has leaned back to nose - 0.045, so the links rest on its face
  // instead of sinking in.
  SpareLinks(kit, {0, 0.88f, nose - 0.01f});
  Headlamp(kit.Mirrored(), {1.2f, 1.33f, nose - 0.55f});
  // The rod's centre is 0.08 behind the tail and its radius 0.15, so it stays partly sunk in the
  // plate and leaves no gap.
  kit.NotFar().Rod(kRust, {-0.7f, 1, tail - 0.08f}, {0.7f, 1, tail - 0.08f}, 0.15f);
}

// The box over the chassis, with the driver's plate in front and the engine behind.
void Superstructure(const Kit& kit, float width, float front, float rear) {
  // The front must be greater than the rear, as their difference is the length: 1.6 and -2.7 give
  // a box 4.3 long centred at -0.55. It reaches from 1.21, just inside the chassis roof at 1.24,
  // up to 1.63, which is where the looks below set their turrets.
  kit.Tinted().Box(kPaint, {0, 1.42f, (front + rear) / 2}, {width, 0.42f, front - rear},
                   {.Top = {0.97f, 0.96f}, .Bevel = 0.04f});
  VisionSlit(kit, {-0.5f, 1.44f, front - 0.02f});
  BallMount(kit, {0.55f, 1.43f, front - 0.05f});
  Grille(kit.Mirrored(), {0.5f, 1.65f, rear + 0.65f}, {0.75f, 0.85f});
  Aerial(kit, {width / 2, 1.5f, rear + 1.4f});
}

const Model kPanzerIIIHull("PanzerIIIHull", [](Kit& kit) {
  MediumChassis(kit, kPanzerIIITracks);
  Superstructure(kit, 2, 1.6f, -2.7f);
  Tools(kit.Mirrored(), {1.24f, 1.24f, 0.6f});
  // The spare wheels stand on the track guards, outside the box: it is 2 wide and so ends at 1,
  // while they reach from 1.1 to 1.3.
  kit.Near().Mirrored().Wheel(kRubber, {1.2f, 1.47f, -1.9f}, 0.26f, 0.2f, 8);
});

const Model kPanzerIIITurret("PanzerIIITurret", [](Kit& kit) {
  // An outline gives one side as pairs of x and z, from front to back. The first belongs to the
  // lower height and the second to the upper, and both need the same number of points, since
  // corner is joined to corner.
  Plates(kit, {{0.62f, 0.85f}, {0.9f, 0.1f}, {0.72f, -0.95f}}, 0, {{0.48f, 0.72f}, {0.66f, 0.1f}, {0.54f, -0.85f}},
         0.62f);
  Cupola(kit, {0, 0.6f, -0.52f});
  // The bin begins at -0.89, where the sloping rear wall stands at this height, so it touches
  // without a gap.
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0.34f, -1.1f}, {1.05f, 0.38f, 0.42f}, {.Bevel = 0.06f});
});

const Model kPanzerIIIGun("PanzerIIIGun", [](Kit& kit) {
  kit.NotFar().Tinted().Wheel(kPaintShade, kZero, 0.24f, 0.95f, 8);
  // The tube's length is repeated as GunLength in the vehicle's look. Change the two together,
  // here and for the other guns.
  GunTube(kit, 2.1f, 0.045f);
});

const Model kPanzerIVHull("PanzerIVHull", [](Kit& kit) {
  MediumChassis(kit, kPanzerIVTracks);
  Superstructure(kit, 2.36f, 1.8f, -2.9f);
  Hatch(kit.Mirrored(), {0.6f, 1.63f, 1.35f}, 0.24f);
  // Skirts against anti-tank rifles.
  const Kit skirt = kit.NotFar().Tinted().Mirrored();
  // Plates of 0.91 at steps of 0.95 leave slits of 0.04 between them. The four cover the side from
  // 1.455 back to -2.305.
  skirt.Repeated(4, {0, 0, -0.95f}).Box(kPaint, {1.5f, 1.25f, 1}, {0.03f, 0.85f, 0.91f});
  // The front piece continues the skirt with the same thickness of 0.03. It starts at the plates'
  // full height, 0.83 to 1.67, and narrows to 1 to 1.3 at its tip.
  skirt.ExtrudeX(kPaint, {{1.5f, 0.83f}, {2.3f, 1}, {2.3f, 1.3f}, {1.5f, 1.67f}}, 1.485f, 1.515f);
});

const Model kPanzerIVTurret("PanzerIVTurret", [](Kit& kit) {
  Plates(kit, {{0.6f, 0.95f}, {0.95f, 0.2f}, {0.75f, -1.05f}}, 0, {{0.48f, 0.82f}, {0.72f, 0.18f}, {0.56f, -0.95f}},
         0.68f);
  Cupola(kit, {0, 0.68f, -0.62f});
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0.38f, -1.25f}, {1.1f, 0.45f, 0.5f}, {.Bevel = 0.08f});
});

// Both the Panzer IV and the StuG carry this gun, so a change must suit the two mounts.
const Model kLong75Gun("Long75Gun", [](Kit& kit) {
  // The mantlet starts 0.1 behind the pivot, inside the turret, which hides its rear end.
  kit.NotFar().Tinted().Beam(kPaintShade, {0, 0, -0.1f}, {0, 0, 0.7f}, {0.55f, 0.48f}, Vec2{0.34f, 0.32f});
  GunTube(kit, 3, 0.055f, true);
});

const Model kStuGHull("StuGHull", [](Kit& kit) {
  MediumChassis(kit, kPanzerIIITracks);
  // There is no Superstructure here. This low deck covers the rear, and the casemate stands
  // straight on the chassis roof at 1.24.
  kit.Tinted().Box(kPaint, {0, 1.35f, -1.85f}, {2, 0.3f, 1.65f}, {.Top = {0.95f, 0.9f}});
  Grille(kit.Mirrored(), {0.5f, 1.52f, -1.9f}, {0.75f, 0.9f});
  // The logs have a radius of 0.11 and their centre at 1.33, so they rest just above the guards at
  // 1.19.
  kit.Near().Mirrored().Rod(kBirchBark, {1.28f, 1.33f, -2.3f}, {1.28f, 1.33f, -1}, 0.11f, {}, 6);
});

// The fixed fighting compartment fills the turret's place in the look, so its coordinates start
// from TurretAt and not from the hull.
const Model kStuGCasemate("StuGCasemate", [](Kit& kit) {
  Plates(kit, {{0.95f, 1.35f}, {1.3f, 0.7f}, {1.3f, -1.1f}}, 0, {{0.8f, 0.75f}, {1.12f, 0.45f}, {1.12f, -1.05f}},
         0.66f);
  // The scale applies to the position too: 0.93 * 0.7 is 0.65, about the roof's height of 0.66.
  // Changing the scale means changing this height as well.
  Cupola(kit.Scaled({1, 0.7f, 1}), {-0.62f, 0.93f, -0.55f});
  Hatch(kit, {0.6f, 0.66f, -0.5f}, 0.3f);
  VisionSlit(kit, {-0.62f, 0.25f, 1.14f});
  Aerial(kit, {1, 0.6f, -1.05f});
});

const Model kFlakTurret("FlakTurret", [](Kit& kit) {
  // The upper and lower plates share this outline at 0.42, where the walls flare out widest. Using
  // it twice keeps the seam closed.
  const Outline waist{{0.5f, 1.15f}, {1.15f, 0.45f}, {1.15f, -0.5f}, {0.5f, -1.15f}};
  OpenPlates(kit, {{0.38f, 0.85f}, {0.85f, 0.35f}, {0.85f, -0.38f}, {0.38f, -0.85f}}, 0, waist, 0.42f);
  OpenPlates(kit, waist, 0.42f, {{0.36f, 0.8f}, {0.85f, 0.33f}, {0.85f, -0.4f}, {0.38f, -0.9f}}, 1.12f);
});

const Model kFlakGun("FlakGun", [](Kit& kit) {
  kit.NotFar().Box(kGunMetal, {0, 0, -0.1f}, {0.75f, 0.5f, 0.8f}, {.Bevel = 0.05f});
  // Mirroring left to right and then top to bottom turns one barrel into four, at 0.26 to either
  // side and 0.14 above and below the axis.
  const Kit four = kit.Mirrored().Mirrored(kUp);
  four.Rod(kGunMetal, {0.26f, 0.14f, 0}, {0.26f, 0.14f, 1.85f}, 0.035f, 0.028f, 5);
  // The flash hiders begin inside the barrels, at 1.8 of 1.85, and end at 2, the gun's length in
  // the look.
  four.Near().Rod(kBlack, {0.26f, 0.14f, 1.8f}, {0.26f, 0.14f, 2}, 0.03f, 0.055f, 5);
});

const Model kTigerHull("TigerHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kTigerTracks);
  TrackGuards(kit, kTigerTracks, 1.19f);
  paint.NotFar().ExtrudeX(
      kPaint, {{2.6f, 0.45f}, {3.1f, 0.7f}, {2.95f, 1.2f}, {2.2f, 1.32f}, {-3, 1.32f}, {-2.85f, 0.45f}}, -1.06f, 1.06f);
  // The upper hull is wider than the body between the tracks and so overhangs them. Its roof is at
  // 1.5 + 0.3 = 1.8, where the look sets the turret.
  paint.Box(kPaint, {0, 1.5f, -0.4f}, {3.15f, 0.6f, 5.2f}, {.Bevel = 0.03f});
  VisionSlit(kit, {-0.6f, 1.56f, 2.22f});
  BallMount(kit, {0.65f, 1.55f, 2.2f});
  SpareLinks(kit, {0, 0.95f, 3.06f});
  Headlamp(kit.Mirrored(), {1.35f, 1.92f, 2.15f});
  Hatch(kit.Mirrored(), {0.95f, 1.8f, 1.65f}, 0.3f);
  Grille(kit.Mirrored(), {1.05f, 1.82f, -2.15f}, {0.8f, 1.4f});
  kit.NotFar().Mirrored().Rod(kRust, {0.45f, 1, -3.15f}, {0.45f, 2.05f, -3.15f}, 0.17f, 0.14f, 6);
  // With a radius of 0.025 at 1.6, the cable just touches the hull's side at 1.575.
  kit.Near().Mirrored().Pipe(
      kGunMetal, {{1.6f, 1.4f, 1.6f}, {1.6f, 1.62f, 1.3f}, {1.6f, 1.6f, -2}, {1.6f, 1.4f, -2.3f}}, 0.025f, 3);
  Aerial(kit, {1.45f, 1.8f, -1.4f});
});

const Model kTigerTurret("TigerTurret", [](Kit& kit) {
  const Outline horseshoe{{0.88f, 1.2f}, {1.12f, 0.3f}, {1.12f, -0.3f}, {0.88f, -0.85f}, {0.35f, -1.17f}};
  // The same outline below and above gives upright walls, which is why the look of this tank sets
  // no MarkingLean.
  Plates(kit, horseshoe, 0, horseshoe, 0.8f);
  Cupola(kit, {-0.55f, 0.8f, -0.35f});
  Hatch(kit, {0.5f, 0.8f, -0.1f}, 0.3f);
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0.45f, -1.3f}, {1.3f, 0.52f, 0.5f}, {.Bevel = 0.1f});
});

const Model kTigerGun("TigerGun", [](Kit& kit) {
  kit.NotFar().Tinted().Box(kPaintShade, {0, 0, 0.1f}, {1.6f, 0.68f, 0.26f}, {.Bevel = 0.05f});
  GunTube(kit, 4, 0.08f, true);
});

const Model kHalfTrackHull("HalfTrackHull", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  TrackBands(kit, kHalfTrackTracks);
  TrackGuards(kit, kHalfTrackTracks, 0.98f);
  // The closed lower body and the open upper one meet at this outline at 1.25, and must go on
  // sharing it to stay joined.
  const Outline waist{{0.85f, 1.25f}, {1.05f, 0.4f}, {1.05f, -2.2f}, {0.8f, -2.9f}};
  Plates(kit, {{0.55f, 1.25f}, {0.65f, 0.4f}, {0.65f, -2.1f}, {0.55f, -2.5f}}, 0.5f, waist, 1.25f);
  OpenPlates(kit, waist, 1.25f, {{0.62f, 0.95f}, {0.78f, 0.35f}, {0.78f, -2.1f}, {0.62f, -2.5f}}, 1.8f);
  // This plate roofs the front of the open body. Its upper face is at 1.81, exactly where the look
  // stands the gun shield.
  paint.NotFar().Box(kPaint, {0, 1.79f, 0.55f}, {1.36f, 0.04f, 0.8f});
  const Outline bonnet{{0.5f, 2.85f}, {0.85f, 1.25f}};
  Plates(kit.NotFar(), {{0.38f, 2.6f}, {0.55f, 1.25f}}, 0.5f, bonnet, 1);
  // The bonnet's top runs back to 1.1, behind the body's front plate at that height, so the two
  // overlap without a gap.
  Plates(kit, bonnet, 1, {{0.38f, 2.7f}, {0.66f, 1.1f}}, 1.42f);
  VisionSlit(kit.Mirrored(), {0.32f, 1.6f, 1.07f});
  paint.NotFar().Mirrored().ExtrudeX(kPaintShade, {{2.7f, 0.85f}, {2.4f, 1.03f}, {1.35f, 1}, {2.4f, 0.97f}}, 0.6f,
                                     1.03f);
  Headlamp(kit.Mirrored(), {0.78f, 1.15f, 2.5f});
  kit.NotFar().Mirrored().Box(kLeather, {0.58f, 1.32f, -1.2f}, {0.35f, 0.12f, 1.9f});
  Aerial(kit, {0.8f, 1.7f, -0.2f});
});

const Model kHalfTrackShield("HalfTrackShield", [](Kit& kit) {
  kit.NotFar().Tinted().Rod(kPaintDark, kZero, kUp * 0.25f, 0.14f);
  // The front sheet meets its mirror image at x = 0 and shares its outer edge with the side sheet
  // below. The two must keep those corners equal. The back stays open.
  kit.Tinted().Mirrored().Sheet(kPaint, {{0, 0, 0.42f}, {0.62f, 0, 0.2f}, {0.52f, 0.5f, 0.02f}, {0, 0.5f, 0.22f}});
  kit.Tinted().Mirrored().Sheet(kPaint,
                                {{0.62f, 0, 0.2f}, {0.62f, 0, -0.45f}, {0.52f, 0.5f, -0.45f}, {0.52f, 0.5f, 0.02f}});
});

const Model kHalfTrackGun("HalfTrackGun", [](Kit& kit) {
  kit.NotFar().Box(kGunMetal, {0, 0, -0.2f}, {0.16f, 0.18f, 0.6f});
  GunTube(kit, 1.5f, 0.035f);
});

}  // namespace

// TurretAt is measured on the hull, while GunAt and MarkingAt are measured on the turret. The
// marking has to lie on the sloping wall: here the side goes from 0.9 in to 0.66 over a height of
// 0.62, about 21 degrees, and is near 0.78 halfway up. If the turret's plates change, MarkingAt
// and MarkingLean must follow.
constexpr VehicleLook kPanzerIII{.Hull = &kPanzerIIIHull,
                                 .Size = {2.9f, 1.63f, 5.4f},
                                 .Turret = &kPanzerIIITurret,
                                 .TurretAt = {0, 1.63f, 0.35f},
                                 .TurretSize = {1.6f, 0.7f, 1.9f},
                                 .Gun = &kPanzerIIIGun,
                                 .GunAt = {0, 0.32f, 0.74f},
                                 .GunLength = 2.1f,
                                 .MarkingAt = {0.77f, 0.31f, -0.2f},
                                 .MarkingLean = 20,
                                 .Tracks = kPanzerIIITracks};
constexpr VehicleLook kPanzerIV{.Hull = &kPanzerIVHull,
                                .Size = {3, 1.63f, 5.9f},
                                .Turret = &kPanzerIVTurret,
                                .TurretAt = {0, 1.63f, 0.1f},
                                .TurretSize = {1.7f, 0.75f, 2.1f},
                                .Gun = &kLong75Gun,
                                .GunAt = {0, 0.35f, 0.85f},
                                .GunLength = 3,
                                .MarkingAt = {0.82f, 0.34f, -0.15f},
                                .MarkingLean = 18,
                                .Tracks = kPanzerIVTracks};
// The gun sits 0.1 to the side of the middle. The wall leans in from 1.3 to 1.12 over 0.66, which
// gives the 15 degrees of the marking.
constexpr VehicleLook kStuG{.Hull = &kStuGHull,
                            .Size = {2.9f, 1.3f, 5.4f},
                            .Turret = &kStuGCasemate,
                            .TurretAt = {0, 1.24f, 0.3f},
                            .TurretSize = {2.4f, 0.66f, 2.2f},
                            .Gun = &kLong75Gun,
                            .GunAt = {0.1f, 0.4f, 0.9f},
                            .GunLength = 3,
                            .MarkingAt = {1.215f, 0.33f, -0.3f},
                            .MarkingLean = 15,
                            .Tracks = kPanzerIIITracks};
// Hull, size, tracks and turret position repeat those of the Panzer IV. The marking is on the
// upper plates, above the seam at 0.42, so its lean of 23 degrees is that of the upper slope.
constexpr VehicleLook kFlakPanzer{.Hull = &kPanzerIVHull,
                                  .Size = {3, 1.63f, 5.9f},
                                  .Turret = &kFlakTurret,
                                  .TurretAt = {0, 1.63f, 0.1f},
                                  .TurretSize = {2.1f, 1.12f, 2.1f},
                                  .Gun = &kFlakGun,
                                  .GunAt = {0, 0.85f, 0.35f},
                                  .GunLength = 2,
                                  .MarkingAt = {1.01f, 0.76f, 0},
                                  .MarkingLean = 23,
                                  .Tracks = kPanzerIVTracks};
constexpr VehicleLook kTiger{.Hull = &kTigerHull,
                             .Size = {3.6f, 1.8f, 6.3f},
                             .Turret = &kTigerTurret,
                             .TurretAt = {0, 1.8f, 0},
                             .TurretSize = {2.2f, 0.85f, 2.4f},
                             .Gun = &kTigerGun,
                             .GunAt = {0, 0.42f, 1.15f},
                             .GunLength = 4,
                             .MarkingAt = {1.125f, 0.42f, 0},
                             .Tracks = kTigerTracks};
// The marking lies on the side of the gun shield, not on the body. The tyres are the front wheels,
// ahead of the tracks.
constexpr VehicleLook kHalfTrack{.Hull = &kHalfTrackHull,
                                 .Size = {2.1f, 1.75f, 5.8f},
                                 .Turret = &kHalfTrackShield,
                                 .TurretAt = {0, 1.81f, 0.5f},
                                 .TurretSize = {1.2f, 0.5f, 0.9f},
                                 .Gun = &kHalfTrackGun,
                                 .GunAt = {0, 0.3f, 0.1f},
                                 .GunLength = 1.5f,
                                 .MarkingAt = {0.575f, 0.25f, -0.18f},
                                 .MarkingLean = 11,
                                 .Tracks = kHalfTrackTracks,
                                 .Tyres = Tyres{.HalfGauge = 0.85f, .Radius = 0.44f, .FrontZ = 2.1f}};

}  // namespace motti::looks
