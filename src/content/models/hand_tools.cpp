/*
 * Builds carried things out of simple solids, each model being a function that draws its parts on
 * a kit. Main shapes mostly go straight to the kit, while trim goes through NotFar() or Near(), so
 * that a distant copy keeps its outline with fewer parts. Wooden shafts share one helper, and the
 * two colours share another that adds a finial and a cloth. Parts that touch repeat each other's
 * end coordinates, so moving one means moving its neighbour.
 */
#include "content/models/hand_tools.h"

#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti::models {
namespace {

using namespace palette;

// Callers pass a negative `from`, which puts the origin, and so the hand, inside the wood and not
// at its end.
void Haft(const Kit& kit, float from, float to, float radius = 0.016f) {
  kit.Rod(kPlank, {0, 0, from}, {0, 0, to}, radius, {}, 6);
}

void Colours(const Kit& kit, Side side) {
  Haft(kit, -0.6f, 2);
  kit.NotFar().LatheZ(kGold, {{0.012f, 2}, {0.04f, 2.06f}, {0, 2.2f}}, 4);
  // The quarter turn lays the hoist along the staff, back towards the hand, and sends the fly to
  // +y. The hoist is 11/18 of the length, here 0.825, so it covers the staff from 1.97 down to
  // about 1.15.
  FlagCloth(kit.At({0, 0, 1.97f}, {90, 0, 0}), side, 1.35f);
}

}  // namespace

const Model kSaber("Saber", [](Kit& kit) {
  // The edge is underneath, and the blade curves up from it.
  std::vector<Points> blade;
  // With a single piece the curve is gone: only the two end sections and the point remain.
  const int pieces = kit.ByDetail(6, 3, 1);
  for (int i = 0; i <= pieces; ++i) {
    const float share = static_cast<float>(i) / pieces;
    // The square keeps the blade nearly straight by the hilt and bends it towards the tip: halfway
    // along the back has risen 0.0175, at the end 0.07.
    const Vec3 back{0, 0.014f + 0.07f * Squared(share), 0.06f + 0.72f * share};
    // A three-cornered section: a back 8 mm wide, and an edge 32 mm below it that closes to 24 mm.
    blade.push_back({back + kRight * 0.004f, back - kRight * 0.004f, back + kDown * (0.032f - 0.008f * share)});
  }
  // A section of one point, which brings the loft to a tip.
  blade.push_back({{0, 0.1f, 0.86f}});
  kit.Loft(kBrightSteel, blade);
  kit.NotFar().Rod(kBlackLeather, {0, -0.006f, -0.06f}, {0, 0, 0.055f}, 0.014f, {}, 6);
  kit.NotFar().Box(kBrass, {0, -0.008f, 0.058f}, {0.026f, 0.1f, 0.009f});
  kit.Near().Pipe(kBrass, {{0, -0.055f, 0.058f}, {0, -0.068f, 0.01f}, {0, -0.055f, -0.05f}, {0, -0.01f, -0.07f}},
                  0.005f, 4);
  kit.Near().Ball(kBrass, {0, -0.006f, -0.068f}, 0.018f, 6);
});

const Model kScabbard("Scabbard", [](Kit& kit) {
  kit.NotFar().Beam(kBlackLeather, kZero, {0, -0.62f, -0.38f}, {0.02f, 0.042f}, Vec2(0.014f, 0.028f));
  // Carries the scabbard's own line on above the origin: 0.11 to 0.065 is nearly the slope of 0.62
  // to 0.38. Change one direction and the mouth kinks.
  kit.Near().Beam(kBrass, kZero, {0, 0.11f, 0.065f}, {0.028f, 0.04f});
});

const Model kHolster("Holster", [](Kit& kit) {
  kit.NotFar().ExtrudeX(kLeather, {{-0.06f, 0.02f}, {0.05f, 0.02f}, {0.04f, -0.19f}, {0, -0.19f}, {-0.06f, -0.06f}},
                        -0.02f, 0.02f);
});

const Model kHammer("Hammer", [](Kit& kit) {
  Haft(kit, -0.08f, 0.28f, 0.014f);
  // Profile points for ExtrudeX are z first, then y, so the head crosses the last 4 cm of the
  // haft.
  kit.ExtrudeX(kIron, {{0.24f, -0.06f}, {0.28f, -0.06f}, {0.28f, 0.02f}, {0.25f, 0.08f}, {0.24f, 0.02f}}, -0.019f,
               0.019f, 0.004f);
  kit.Near().Rod(kSteel, {0, -0.058f, 0.26f}, {0, -0.072f, 0.26f}, 0.023f);
});

const Model kAxe("Axe", [](Kit& kit) {
  Haft(kit, -0.2f, 0.58f);
  // From top to bottom the head thins from 0.04 to 0.003 while its edge spreads along z to 0.13.
  kit.At({0, 0, 0.53f})
      .Column(kSteel,
              {{-0.14f, {0.003f, 0.13f}, -0.015f, 1}, {-0.04f, {0.03f, 0.06f}, 0, 1}, {0.035f, {0.04f, 0.065f}, 0, 1}},
              4);
});

const Model kSpade("Spade", [](Kit& kit) {
  Haft(kit, -0.2f, 0.62f);
  // Here the points are x, then z. The blade starts at 0.58, so the haft overlaps it by 4 cm.
  kit.ExtrudeY(kIron, {{-0.09f, 0.58f}, {0.09f, 0.58f}, {0.085f, 0.78f}, {0, 0.86f}, {-0.085f, 0.78f}}, -0.006f,
               0.006f);
});

const Model kRammer("Rammer", [](Kit& kit) {
  Haft(kit, -0.6f, 1);
  kit.Rod(kCharred, {0, 0, 1}, {0, 0, 1.2f}, 0.055f);
  kit.NotFar().Rod(kBrass, {0, 0, -0.68f}, {0, 0, -0.6f}, 0.04f);
});

const Model kWeldingTorch("WeldingTorch", [](Kit& kit) {
  kit.Rod(kBrass, {0, 0, -0.08f}, {0, 0, 0.1f}, 0.015f);
  kit.Pipe(kSteel, {{0, 0, 0.1f}, {0, 0, 0.27f}, {0, -0.015f, 0.31f}, {0, -0.04f, 0.335f}}, 0.006f, 6);
  kit.Rod(kRust, {0, -0.04f, 0.335f}, {0, -0.062f, 0.355f}, 0.009f, 0.004f);
  const Kit near = kit.Near();
  near.Wheel(kSovietRed, {0.024f, 0, 0.085f}, 0.013f, 0.012f, 8);
  near.Wheel(kFinnishBlue, {-0.024f, 0, 0.085f}, 0.013f, 0.012f, 8);
  near.Mirrored().Pipe(kRubber, {{0.007f, 0, -0.08f}, {0.01f, -0.01f, -0.15f}, {0.014f, -0.12f, -0.3f}}, 0.006f);
});

const Model kLantern("Lantern", [](Kit& kit) {
  kit.Lathe(kIron, {{0.06f, -0.3f}, {0.06f, -0.265f}, {0.035f, -0.25f}});
  kit.Glowing().Lathe(kLampLight, {{0.035f, -0.25f}, {0.048f, -0.2f}, {0.03f, -0.14f}});
  kit.Lathe(kIron, {{0.045f, -0.14f}, {0.025f, -0.12f}, {0.02f, -0.09f}});
  // Each half ends on the axis at the origin, where its mirror image meets it and closes the
  // handle.
  kit.NotFar().Mirrored().Pipe(kIron, {{0.055f, -0.27f, 0}, {0.065f, -0.14f, 0}, {0.04f, -0.03f, 0}, kZero}, 0.004f, 4);
});

const Model kBinoculars("Binoculars", [](Kit& kit) {
  const Kit barrel = kit.NotFar().Mirrored();
  barrel.At({0.042f, 0, 0})
      .LatheZ(kBlackLeather, {{0.026f, -0.03f}, {0.026f, 0.03f}, {0.02f, 0.035f}, {0.024f, 0.08f}});
  barrel.Rod(kGunMetal, {0.032f, 0.008f, -0.06f}, {0.032f, 0.008f, -0.03f}, 0.014f);
  // Set 1 mm beyond the barrel's end at 0.08, so that the two surfaces don't coincide.
  barrel.Near().Disc(kGlass, {0.042f, 0, 0.081f}, 0.02f, 10);
  kit.NotFar().Box(kBrass, {0, 0.006f, 0}, {0.04f, 0.012f, 0.04f});
});

const Model kTankMine("TankMine", [](Kit& kit) {
  kit.Lathe(kFinnishGreen, {{0.16f, 0}, {0.16f, 0.055f}, {0.13f, 0.08f}}, 14);
  kit.NotFar().Lathe(kIron, {{0.075f, 0.08f}, {0.07f, 0.1f}}, 12);
  kit.Near().Lathe(kBrass, {{0.02f, 0.1f}, {0.018f, 0.11f}}, 6);
  kit.Near().Pipe(kIron, {{-0.05f, 0.03f, 0.15f}, {-0.05f, 0.03f, 0.2f}, {0.05f, 0.03f, 0.2f}, {0.05f, 0.03f, 0.15f}},
                  0.005f, 4);
});

const Model kStickGrenade("StickGrenade", [](Kit& kit) {
  kit.LatheZ(kPlank, {{0.017f, -0.1f}, {0.013f, 0.04f}, {0.017f, 0.16f}}, 8);
  kit.Rod(kFinnishGreen, {0, 0, 0.16f}, {0, 0, 0.25f}, 0.031f);
  kit.Near().Rod(kIron, {0, 0, -0.115f}, {0, 0, -0.095f}, 0.019f);
});

const Model kRgd33("Rgd33", [](Kit& kit) {
  kit.Rod(kSovietGreen, {0, 0, -0.06f}, {0, 0, 0.06f}, 0.016f);
  kit.Rod(kSovietGreen, {0, 0, 0.05f}, {0, 0, 0.14f}, 0.026f);
  // Four rings 0.018 apart and 0.012 wide leave gaps of 0.006. The last ends at 0.128, still short
  // of the sleeve's end at 0.14.
  kit.Near().Repeated(4, {0, 0, 0.018f}).Rod(kSovietGreen.Shaded(0.75f), {0, 0, 0.062f}, {0, 0, 0.074f}, 0.03f);
});

const Model kMolotov("Molotov", [](Kit& kit) {
  kit.LatheZ(kNeedles.MixedWith(kGlass, 0.25f), {{0.036f, -0.08f}, {0.036f, 0.08f}, {0.014f, 0.13f}, {0.014f, 0.2f}},
             8);
  kit.Near().Rod(kPlaster, {0, 0, -0.03f}, {0, 0, 0.04f}, 0.037f);
  kit.Near().Mirrored().Beam(kCutWood, {0.04f, 0, -0.04f}, {0.04f, 0, 0.12f}, {0.007f, 0.007f});
  kit.Glowing().LatheZ(kEmber, {{0.01f, 0.2f}, {0.025f, 0.23f}, {0, 0.3f}}, 5);
});

const Model kBlocksCharge("BlocksCharge", [](Kit& kit) {
  Haft(kit, -0.1f, 0.14f);
  // Two mirrorings make four blocks out of one. Each spans 0.002 to 0.052 from the axis, which
  // leaves a 4 mm gap between neighbours and 2 mm for the bands to stand proud.
  kit.Mirrored().Mirrored(kUp).Box(kArmourSand, {0.027f, 0.027f, 0.2f}, {0.05f, 0.05f, 0.14f});
  kit.Near().Repeated(2, {0, 0, 0.07f}).Box(kIron, {0, 0, 0.165f}, {0.108f, 0.108f, 0.008f});
});

const Model kSatchelCharge("SatchelCharge", [](Kit& kit) {
  Haft(kit, -0.1f, 0.14f);
  kit.Box(kCanvas, {0, 0, 0.24f}, {0.17f, 0.1f, 0.22f}, {.Bevel = 0.02f});
  kit.Near().Mirrored().Box(kLeather, {0.045f, 0, 0.24f}, {0.018f, 0.106f, 0.226f});
});

const Model kRpg40("Rpg40", [](Kit& kit) {
  kit.Rod(kSovietGreen, {0, 0, -0.06f}, {0, 0, 0.06f}, 0.016f);
  kit.Rod(kSovietGreen, {0, 0, 0.06f}, {0, 0, 0.16f}, 0.048f, {}, 10);
  // Only 1 mm wider than the head, so it needs the same ten sides: with six, its flats would lie
  // 0.042 from the axis and sink into the head.
  kit.Near().Rod(kPlaster, {0, 0, 0.09f}, {0, 0, 0.13f}, 0.049f, {}, 10);
});

const Model kSideDrum("SideDrum", [](Kit& kit) {
  kit.Capped(kPlaster).Lathe(kRedOchre, {{0.18f, -0.24f}, {0.18f, 0}}, 12);
  kit.NotFar().Open().Repeated(2, {0, -0.22f, 0}).Lathe(kBrass, {{0.187f, -0.025f}, {0.187f, 0.008f}}, 12);
  // Six cords and their mirror images zigzag round the shell. Each runs about 30 degrees round,
  // half the spacing of 60, so its lower end meets that of the next mirrored one.
  kit.Near().Around(6).Mirrored().Open().Rod(kWhite, {0, -0.02f, 0.183f}, {0.09f, -0.22f, 0.16f}, 0.005f, {}, 3);
});

const Model kBanjo("Banjo", [](Kit& kit) {
  kit.Capped(kPlaster).Lathe(kSteel, {{0.15f, -0.06f}, {0.15f, 0}}, 12);
  kit.Box(kDarkWood, {0, -0.005f, 0.38f}, {0.04f, 0.025f, 0.5f});
  kit.NotFar().Box(kGunStock, {0, -0.012f, 0.68f}, {0.065f, 0.02f, 0.11f});
  // The underside is at 0.008, just clear of the neck's top at 0.0075.
  kit.Near().Box(kBrightSteel, {0, 0.009f, 0.26f}, {0.014f, 0.002f, 0.74f});
});

const Model kFinnishColours("FinnishColours", [](Kit& kit) { Colours(kit, Side::kFinnish); });
const Model kSovietColours("SovietColours", [](Kit& kit) { Colours(kit, Side::kSoviet); });

const Model kSki("Ski", [](Kit& kit) {
  kit.ExtrudeX(kPlank, {{-0.85f, 0}, {0.88f, 0}, {1.06f, 0.11f}, {0.87f, 0.025f}, {-0.85f, 0.025f}}, -0.04f, 0.04f);
});

const Model kSkiPole("SkiPole", [](Kit& kit) {
  kit.NotFar().Open().Rod(kCutWood, {0, 0, -0.06f}, {0, 0, 1.3f}, 0.012f, {}, 4);
  // An end radius of 0 makes the basket a flat cone, 0.1 short of the pole's tip.
  kit.Near().Rod(kLeather, {0, 0, 1.18f}, {0, 0, 1.2f}, 0.06f, 0, 6);
});

}  // namespace motti::models
