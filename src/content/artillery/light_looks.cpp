// Machine guns, mortars, the rocket stand, the searchlight and the stake mine.
#include "content/artillery/gun_looks.h"
#include "content/artillery/gun_parts.h"
#include "content/models/palette.h"

namespace motti {
namespace {

using namespace palette;
using namespace gun_parts;

constexpr float kBeamLength = 260;

// The axle's height of 0.24 is also the wheels' radius and the look's WheelRadius. Change one and
// the wheels leave the axle or the ground.
const Model kMaximCarriage("MaximCarriage", [](Kit& kit) {
  Axle(kit, 0.32f, 0.24f);
  // One bent tube makes the whole trail: down from one end of the axle, across at the back and up
  // to the other. Its low stretch, 0.03 up with a radius of 0.022, just clears the ground.
  kit.NotFar().Pipe(kSovietGreen,
                    {{-0.15f, 0.27f, 0.1f}, {-0.12f, 0.03f, -0.95f}, {0.12f, 0.03f, -0.95f}, {0.15f, 0.27f, 0.1f}},
                    0.022f);
  // The post ends at 0.55. With the trunnion at 0.64, the underside of the gun's body comes to
  // 0.545, so the two meet without a gap.
  kit.Rod(kSovietGreen, kUp * 0.26f, kUp * 0.55f, 0.16f, 0.07f);
  kit.NotFar().Box(kSovietGreen, {0.52f, 0.1f, -0.3f}, {0.12f, 0.2f, 0.3f});
});
const Model kMaximWheels("MaximWheels", [](Kit& kit) { SpokedWheels(kit, kSovietGreen, 0.32f, 0.24f); });
const Model kMaximSledge("MaximSledge", [](Kit& kit) {
  // What is drawn with this kit appears on both sides, so one runner is written and two are made.
  const Kit side = kit.Mirrored();
  // The points are pairs of distance along z and height. The runner lies flat from -0.95 to 0.7
  // and then curls up to 0.18 at its tip.
  side.ExtrudeX(kPlank, {{-0.95f, 0}, {0.7f, 0}, {0.98f, 0.18f}, {0.69f, 0.035f}, {-0.95f, 0.035f}}, 0.27f, 0.37f);
  // Mirrored once more from front to back, so this one rod makes all four struts.
  side.NotFar().Mirrored(kForward).Rod(kWhitewash, {0.32f, 0.03f, 0.45f}, kUp * 0.42f, 0.022f, {}, 5);
  // Ends at the same 0.55 as the wheeled carriage's post, so both carriages can share one trunnion
  // height and one gun.
  kit.Rod(kWhitewash, kUp * 0.36f, kUp * 0.55f, 0.1f, 0.07f);
  kit.NotFar().Box(kFinnishGreen, {0.32f, 0.135f, -0.7f}, {0.12f, 0.2f, 0.3f});
});

// The gunner looks along its top, through the slot of the shield.
void Maxim(const Kit& kit, Colour paint) {
  // Everything here is measured from the trunnion. The muzzle ends at 0.85, which is also the
  // Length in both looks and so the place where the flash appears.
  kit.Rod(paint, kForward * 0.1f, kForward * 0.72f, 0.062f, {}, 10);
  kit.NotFar().Rod(kGunMetal, {0, -0.02f, 0.72f}, {0, -0.02f, 0.85f}, 0.02f, 0.03f, 6);
  kit.Box(kGunMetal, {0, -0.02f, -0.15f}, {0.1f, 0.15f, 0.5f}, {.Bevel = 0.01f});
  kit.Near().Box(kGunMetal, {0, 0.075f, 0.69f}, {0.006f, 0.035f, 0.02f});
  kit.Near().Rod(kBrass, {0, 0.05f, 0.25f}, {0, 0.075f, 0.25f}, 0.022f, {}, 6);
  kit.Near().Mirrored().Rod(kGunStock, {0.06f, -0.08f, -0.47f}, {0.06f, 0.04f, -0.47f}, 0.016f, {}, 6);
  kit.Near().Repeated(2, kDown * 0.13f).Box(kGunMetal, {0, 0.045f, -0.44f}, {0.15f, 0.012f, 0.09f});
  kit.Near().Beam(kBrass, {0.05f, 0.02f, 0}, {0.2f, -0.04f, 0}, {0.07f, 0.014f});
  kit.Near().Beam(kCanvas, {0.2f, -0.04f, 0}, {0.27f, -0.36f, 0}, {0.07f, 0.014f});
  // Lowered by 0.24, the shield's slot opens from 0.10 below the trunnion upwards. That leaves
  // room for the body, whose underside is at -0.095, and the half width of 0.065 clears the
  // jacket's radius of 0.062.
  Shield(kit.At({0, -0.24f, 0.09f}), paint, {{0.26f, 0}, {0.26f, 0.27f}, {0.17f, 0.35f}}, 0.065f, 0.14f);
}
const Model kGreenMaxim("GreenMaxim", [](Kit& kit) { Maxim(kit, kSovietGreen); });
const Model kWhiteMaxim("WhiteMaxim", [](Kit& kit) { Maxim(kit, kWhitewash); });

// The plate reaches 5 cm into the ground, and its top at 0.14 is the height of the look's
// trunnion, so the tube stands on it.
const Model kMortarPlate("MortarPlate", [](Kit& kit) {
  kit.Lathe(kFinnishGreen, {{0.48f, -0.05f}, {0.48f, 0.05f}, {0.14f, 0.14f}, {0, 0.14f}});
  kit.NotFar().Box(kOldWood, {0.95f, 0.12f, 0.35f}, {0.4f, 0.24f, 0.75f});
  // Three shells at 0.83, 0.95 and 1.07, which centres them on the crate at 0.95.
  kit.Near().Repeated(3, kRight * 0.12f).At({0.83f, 0.29f, 0.35f}).Scaled({0.65f, 0.65f, 0.8f}).Add(models::kShell);
});
// Its legs swing with it, and are long enough to reach the ground at any elevation that a crew uses.
const Model kMortarTube("MortarTube", [](Kit& kit) {
  kit.Rod(kFinnishGreen, kZero, kForward * 1.5f, 0.075f);
  // The black disc stands for the bore. It lies 3 mm past the tube's end, because two faces in the
  // same plane would flicker.
  kit.Near().Disc(kBlack, kForward * 1.503f, 0.06f, 8);
  kit.NotFar().Rod(kGunMetal, kForward * 0.95f, kForward * 1.05f, 0.095f);
  kit.NotFar().Box(kGunMetal, {0, -0.14f, 1}, {0.42f, 0.05f, 0.05f});
  kit.Near().Box(kBrass, {-0.23f, -0.1f, 1.05f}, {0.05f, 0.1f, 0.08f});
  // At the resting elevation of 60 degrees the feet come out about 0.4 m below the ground and a
  // metre ahead of the plate, and the ground hides the rest. At 80 degrees they are still some 4
  // cm under.
  kit.Mirrored().NotFar().Rod(kGunMetal, {0, -0.14f, 1}, {0.5f, -1.15f, 0.02f}, 0.024f, {}, 5);
});

const Model kCoehornBed("CoehornBed", [](Kit& kit) {
  kit.Box(kLog, kUp * 0.12f, {0.55f, 0.24f, 0.95f}, {.Bevel = 0.03f});
  // The bands are 2 cm wider and higher than the bed, so they stand out from the wood by a
  // centimetre on each face.
  kit.NotFar().Repeated(2, kForward * 0.6f).Box(kIron, {0, 0.12f, -0.3f}, {0.57f, 0.26f, 0.05f});
  kit.Near()
      .Mirrored()
      .Repeated(2, kForward * 0.6f)
      .Pipe(kIron, {{0.28f, 0.16f, -0.38f}, {0.4f, 0.18f, -0.3f}, {0.28f, 0.16f, -0.22f}}, 0.014f, 4);
});
// The pairs are radius and distance along z. The profile stays open at the mouth, where the black
// disc closes it.
const Model kCoehornPot("CoehornPot", [](Kit& kit) {
  kit.LatheZ(kBrass, {{0, -0.1f}, {0.12f, -0.04f}, {0.12f, 0.14f}, {0.16f, 0.2f}, {0.16f, 0.48f}, {0.18f, 0.54f}});
  kit.Near().Disc(kBlack, kForward * 0.543f, 0.12f, 8);
  kit.NotFar().Wheel(kBrass, kZero, 0.05f, 0.45f, 6);
});

// The legs start 5 cm under the ground to hide their ends, and the iron head stops at 1 m, the
// height of the trunnion.
const Model kStandLegs("StandLegs", [](Kit& kit) {
  kit.Around(3).Rod(kLog, {0, -0.05f, 0.75f}, kUp * 0.92f, 0.04f, {}, 5);
  kit.NotFar().Rod(kIron, kUp * 0.8f, kUp * 1.0f, 0.09f, {}, 6);
  kit.NotFar().Box(kOldWood, {0.9f, 0.13f, 0.2f}, {0.4f, 0.26f, 1.2f});
});
const Model kStandRail("StandRail", [](Kit& kit) {
  // The climb is part of the model, as the barrel object that carries it stays level.
  // BuildRocketStand tilts its own rail by the same angle to lay the rocket and the muzzle along
  // this one.
  const Kit rail = kit.Turned({-20, 0, 0});
  rail.Box(kIron, {0, 0.02f, 0.2f}, {0.1f, 0.05f, 2});
  rail.Mirrored().NotFar().At({0.08f, 0.07f, 0.2f}, {0, 0, 45}).Box(kFinnishGreen, kZero, {0.13f, 0.015f, 2});
});

const Model kSearchlightBase("SearchlightBase", [](Kit& kit) {
  // An eighth of a turn sets the beams on the diagonals.
  Outriggers(kit.Turned({0, 45, 0}), kArmourGrey, 1.2f);
  kit.Rod(kArmourGrey, kUp * 0.3f, kUp * 0.6f, 0.55f, 0.45f);
});
const Model kSearchlightYoke("SearchlightYoke", [](Kit& kit) {
  kit.Box(kArmourGrey, kUp * 0.66f, {1.5f, 0.12f, 0.3f});
  // The inner faces of the arms are 0.68 from the middle, which leaves 2 cm beside the drum's
  // widest ring of 0.66.
  kit.Mirrored().Box(kArmourGrey, {0.72f, 1.15f, 0}, {0.08f, 1, 0.3f}, {.Top = {1, 0.5f}});
  HandWheel(kit.At({-0.82f, 1.2f, 0}), 0.16f);
});
const Model kSearchlightDrum("SearchlightDrum", [](Kit& kit) {
  kit.LatheZ(kArmourGrey,
             {{0, -0.55f}, {0.42f, -0.48f}, {0.62f, -0.25f}, {0.62f, 0.35f}, {0.66f, 0.36f}, {0.66f, 0.42f}}, 12);
  kit.NotFar().Disc(kGlass, kForward * 0.425f, 0.58f);
  kit.Near().Box(kGunMetal, kUp * 0.68f, {0.22f, 0.16f, 0.3f});
});

}  // namespace

namespace looks {

// clang-format off
const GunLook
    kWheeledMaxim{.Carriage = &kMaximCarriage, .Wheels = &kMaximWheels, .WheelRadius = 0.24f, .Barrel = &kGreenMaxim,
                  .Trunnion = {0, 0.64f, 0}, .Length = 0.85f, .Solid = {0.7f, 0.5f, 0.7f}},
    kSkiMaxim{.Carriage = &kMaximSledge, .Barrel = &kWhiteMaxim,
              .Trunnion = {0, 0.64f, 0}, .Length = 0.85f, .Solid = {0.7f, 0.5f, 0.7f}},
    kMortar{.Carriage = &kMortarPlate, .Barrel = &kMortarTube,
            .Trunnion = {0, 0.14f, 0}, .Length = 1.5f, .Solid = {0.9f, 0.5f, 0.9f}},
    kCoehorn{.Carriage = &kCoehornBed, .Barrel = &kCoehornPot,
             .Trunnion = {0, 0.3f, -0.1f}, .Length = 0.55f, .Solid = {0.6f, 0.5f, 0.9f}},
    kRocketStand{.Carriage = &kStandLegs, .Barrel = &kStandRail,
                 .Trunnion = {0, 1, 0}, .Length = 1.1f, .Solid = {0.9f, 0.8f, 0.9f}},
    kSearchlight{.Carriage = &kSearchlightBase, .Top = &kSearchlightYoke, .Barrel = &kSearchlightDrum,
                 .Trunnion = {0, 1.5f, 0}, .Length = 0.44f, .Solid = {1.4f, 2, 1.2f}};
// clang-format on

}  // namespace looks

namespace models {

const Model kSalvoRocket("SalvoRocket", [](Kit& kit) {
  kit.LatheZ(kSovietGreen, {{0.06f, -0.45f}, {0.075f, -0.3f}, {0.075f, 0.25f}, {0, 0.5f}}, 6);
  kit.Near().Rod(kYellow, kForward * 0.15f, kForward * 0.2f, 0.078f, {}, 6);
});
const Model kStickRocket("StickRocket", [](Kit& kit) {
  kit.LatheZ(kRedOchre, {{0.07f, -0.1f}, {0.07f, 0.5f}, {0, 0.75f}}, 6);
  kit.NotFar().Rod(kCutWood, kForward * -1.1f, kForward * -0.1f, 0.018f, {}, 4);
});

// The rules hold it at a heading of -90 and a roll of 90, which stands this upright.
const Model kMaximTrigger("MaximTrigger", [](Kit& kit) {
  // The plate runs from 0 to 0.07 along x, so the origin is at its end and it turns about that
  // end.
  kit.Near().Box(kSteel, kRight * 0.035f, {0.07f, 0.008f, 0.03f});
});

// Starts at 0.56, just inside the lens of 0.58, and widens to 5 m at the far end, a spread of
// about one degree to each side.
const Model kLightBeam("LightBeam", [](Kit& kit) {
  kit.Glowing().Grain(0).Open().Rod(kWhite, kZero, kForward * kBeamLength, 0.56f, 5, 10);
});
const Model kLitLens("LitLens", [](Kit& kit) { kit.Glowing().Disc(kWhite, kZero, 0.58f); });

// The stake goes 10 cm into the ground, so the origin has to be at ground level. The head overlaps
// the stake by 2 cm and leaves no gap.
const Model kStakeMine("StakeMine", [](Kit& kit) {
  kit.NotFar().Rod(kOldWood, kDown * 0.1f, kUp * 0.1f, 0.015f, {}, 4);
  kit.NotFar().Rod(kIron, kUp * 0.08f, kUp * 0.2f, 0.04f, {}, 6);
  kit.Near().Rod(kBrass, kUp * 0.2f, kUp * 0.25f, 0.008f, {}, 4);
});

}  // namespace models
}  // namespace motti
