// Crates, barrels and heaps.
#include "content/buildings/designs.h"
#include "content/models/palette.h"

namespace motti {

using namespace palette;

namespace designs {

// Stands on the kit's origin, as Barrel and Sack do, because the box is raised by half its own
// height.
void Crate(const Kit& kit, Colour colour, Vec3 size) {
  kit.NotFar().Box(colour, {0, size.y / 2, 0}, size);
  // The two battens stick out 0.015 above and below and 0.02 at each end, so that none of their
  // faces share a plane with the box and flicker.
  kit.Near().Mirrored().Box(colour.Shaded(0.7f), {size.x * 0.33f, size.y / 2, 0},
                            {0.07f, size.y + 0.03f, size.z + 0.04f});
}

void Barrel(const Kit& kit, Colour colour) {
  kit.NotFar().Rod(colour, kZero, {0, 0.9f, 0}, 0.3f);
  // Two hoops, at 0.26 to 0.32 and at 0.58 to 0.64, stand 0.015 proud of the barrel.
  kit.Near().Open().Repeated(2, {0, 0.32f, 0}).Rod(colour.Shaded(0.65f), {0, 0.26f, 0}, {0, 0.32f, 0}, 0.315f);
}

void Sack(const Kit& kit, Colour colour) {
  kit.NotFar().Box(colour, {0, 0.13f, 0}, {0.7f, 0.26f, 0.42f}, {.Top = {0.9f, 0.85f}, .Bevel = 0.07f});
}

// Each row has one log fewer than the row beneath, and the top one has two: three rows give 4, 3
// and 2 logs.
void Woodpile(const Kit& kit, int rows) {
  for (int row = 0; row < rows; ++row) {
    const int logs = rows - row + 1;
    // Logs lie one diameter, 0.28, apart and centred on x, so four run from -0.42 to 0.42. Rows
    // rise by less than a diameter, as each log settles between two others.
    const Kit layer = kit.NotFar().At({-0.14f * (logs - 1), 0.14f + 0.23f * row, 0}).Repeated(logs, {0.28f, 0, 0});
    layer.Open().Rod(kBark, {0, 0, -0.6f}, {0, 0, 0.6f}, 0.14f, {}, 5);
    layer.Mirrored(kForward).Disc(kCutWood, {0, 0, 0.6f}, 0.14f, 5);
  }
}

const Design kBurntOut("BurntOut", [](const Site& site) {
  const Kit& kit = site.Bare();
  kit.Grain(0.25f).Lathe(kCharred, {{4.9f, -1.2f}, {4.2f, 0.12f}, {2.6f, 0.4f}, {0, 0.6f}}, 11);
  // Steps of 137.5 degrees scatter the timbers without lining them up: 0, 137.5, 275, then 412.5,
  // which is 52.5. Every third one still stands, five of the 14, and the rest lie across the
  // mound.
  for (int i = 0; i < 14; ++i) {
    const Kit spoke = kit.NotFar().Turned({0, i * 137.5f, 0});
    const float reach = 2.9f + 0.7f * Wobble(i);
    if (i % 3 == 0) {
      spoke.Beam(kCharred, {0, 0, reach}, {0.3f, 1.7f + 0.6f * Wobble(i + 20), reach}, {0.3f, 0.3f}, Vec2{0.1f, 0.16f});
    } else {
      spoke.Beam(i % 2 == 0 ? kTar : kDarkWood.Shaded(0.6f), {-1, 0.2f, reach + 0.6f},
                 {1.2f, 0.8f + 0.4f * Wobble(i + 40), reach - 2.2f}, {0.24f, 0.22f});
    }
  }
  // The stove outlives the house.
  kit.Box(kPlaster.MixedWith(kCharred, 0.55f), {0.8f, 1, -0.6f}, {1.3f, 1.6f, 1.5f});
  // The chimney starts at 1.7, sunk 0.1 into the stove, and ends at 4.3.
  kit.Box(kBrick.MixedWith(kCharred, 0.5f), {0.8f, 3, -0.9f}, {0.62f, 2.6f, 0.62f}, {.Top = {0.85f, 0.85f}});
  kit.NotFar().Box(kBlack, {0.8f, 1.05f, 0.1f}, {0.6f, 0.5f, 0.14f});
  // The design adds no other solid shape, and this one ends at 2, below most of the chimney.
  site.Solid({0.8f, 1, -0.6f}, {1.3f, 2, 1.5f});
});

}  // namespace designs

namespace models {
namespace {

void Hearth(const Kit& kit) {
  kit.Lathe(kCharred, {{0.95f, -0.3f}, {0.7f, 0.04f}, {0, 0.07f}}, 9);
  kit.NotFar().Grain(0.12f).Around(8).Ball(kStone, {0, 0.06f, 0.68f}, {0.2f, 0.14f, 0.15f}, 5);
}

}  // namespace

const Model kFirewood("Firewood", [](Kit& kit) {
  Hearth(kit);
  kit.Around(6).Rod(kBark, {0, 0.05f, 0.48f}, {0.05f, 0.62f, 0.03f}, 0.07f, 0.05f, 5);
  kit.Glowing().Lathe(kEmber, {{0.3f, 0.06f}, {0, 0.26f}}, 6);
});

const Model kAshes("Ashes", [](Kit& kit) {
  Hearth(kit);
  kit.Grain(0.15f).Lathe(kStone.Shaded(0.7f), {{0.45f, 0.05f}, {0, 0.16f}}, 7);
  kit.NotFar().Around(3).Rod(kCharred, {0.1f, 0.1f, 0.5f}, {0, 0.15f, 0.2f}, 0.05f, 0.02f, 4);
});

const Model kTimberStock("TimberStock", [](Kit& kit) { designs::Woodpile(kit, 3); });

const Model kOilStock("OilStock", [](Kit& kit) {
  // Around comes before At, so the barrels form a ring instead of turning in place. Their centres
  // are 0.66 apart, just over the 0.63 that the hoops measure across.
  designs::Barrel(kit.Around(3).At({0, 0, 0.38f}), kSovietRed.Shaded(0.7f));
});

const Model kClothStock("ClothStock", [](Kit& kit) {
  designs::Crate(kit.Mirrored(kForward).At({0, 0, 0.32f}), kPlaster);
  designs::Crate(kit.At({0, 0.55f, 0}, Vec3{0, 15, 0}), kCanvas);
});

const Model kIronStock("IronStock", [](Kit& kit) {
  const Outline rail{{-0.1f, 0}, {0.1f, 0}, {0.03f, 0.06f}, {0.07f, 0.18f}, {-0.07f, 0.18f}, {-0.03f, 0.06f}};
  kit.NotFar().At({-0.42f, 0, 0}).Repeated(4, {0.28f, 0, 0}).ExtrudeZ(kRust, rail, -0.8f, 0.8f);
  // Raised by the rail's height of 0.18 to rest on the first layer. The quarter turn takes the
  // step along x to -z, so the rails lie at z 0.3, 0 and -0.3.
  kit.NotFar().At({0, 0.18f, 0.3f}, Vec3{0, 90, 0}).Repeated(3, {0.3f, 0, 0}).ExtrudeZ(kSteel, rail, -0.8f, 0.8f);
});

const Model kCoalStock("CoalStock", [](Kit& kit) {
  kit.NotFar().Grain(0.3f).Lathe(kTar, {{0.9f, -0.1f}, {0.6f, 0.3f}, {0.25f, 0.55f}, {0, 0.6f}}, 8);
  // The lower end is inside the heap, whose surface is at about 0.56 there.
  kit.Near().Rod(kPlank, {0.2f, 0.4f, 0}, {0.5f, 1.4f, 0.1f}, 0.025f, {}, 4);
});

const Model kTobaccoStock("TobaccoStock", [](Kit& kit) {
  designs::Crate(kit, kPlank, {0.6f, 0.35f, 0.4f});
  kit.Near().At({-0.16f, 0.39f, 0}).Repeated(3, {0.16f, 0, 0}).Box(kYellow, kZero, {0.11f, 0.06f, 0.18f});
});

const Model kDispatchCase("DispatchCase", [](Kit& kit) {
  designs::Crate(kit, kLeather, {0.55f, 0.2f, 0.4f});
  // The sheet's underside is at 0.22, just above the battens, which end at 0.215.
  kit.NotFar().At({0.05f, 0.23f, 0}, Vec3{0, 20, 0}).Box(kWhite, kZero, {0.3f, 0.02f, 0.22f});
});

const Model kMailBag("MailBag", [](Kit& kit) {
  kit.NotFar().Lathe(kCanvas, {{0.26f, 0}, {0.32f, 0.25f}, {0.22f, 0.55f}, {0.07f, 0.66f}, {0.14f, 0.78f}}, 7);
  kit.Near()
      .At({0.4f, 0.02f, 0.2f}, Vec3{0, 30, 0})
      .Repeated(3, {0.04f, 0.02f, 0.05f})
      .Box(kWhite, kZero, {0.24f, 0.015f, 0.16f});
});

}  // namespace models

}  // namespace motti
