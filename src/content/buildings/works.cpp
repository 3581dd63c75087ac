// Warehouses, the oil well and the two factories.
#include "content/buildings/designs.h"
#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti::designs {

using namespace palette;

namespace {

// Sill and top are 7 and 12 whole courses up.
constexpr Opening Skylight(float at) { return {at, 1.4f, 2.1f, 3.6f, true}; }

void Hall(const Site& site, const Room& room, const Roofing& roofing) {
  site.Foundation(room, kConcrete.Shaded(0.8f));
  site.Walls(room);
  site.Debris(room);
  site.GableRoof(room, roofing);
}

// A ruin keeps only the stump.
void Smokestack(const Site& site, Vec3 top, float radius) {
  // `top` holds both the place, in x and z, and the height. The brick starts at 2 and ends 0.6
  // below the top, so 40% of the height must stay above 2.6: a stack of 9 leaves 3.6.
  const float height = site.IsRuined() ? top.y * 0.4f : top.y;
  const Kit stack = site.Bare().At(Level(top));
  stack.Box(site.Worn(kBrick), {0, 0.2f, 0}, {radius * 2.3f, 3.6f, radius * 2.3f});
  stack.Lathe(site.Worn(kBrick), {{radius, 2}, {radius * 0.65f, height - 0.6f}}, 8);
  // The rim is wider than the brick it sits on, 0.78 of the radius against 0.65.
  stack.Lathe(kTar, {{radius * 0.78f, height - 0.6f}, {radius * 0.78f, height}}, 8);
  site.Solid(AtHeight(top, height / 2), {radius * 2, height, radius * 2});
}

// The block's top is at 0.9, and both the iron box and the wheel have their lowest point there.
void Workbench(const Kit& kit) {
  kit.Near().Box(kLog, {0, 0.45f, 0}, {0.9f, 0.9f, 2.6f});
  kit.Near().Box(kIron, {0, 1.1f, 0.7f}, {0.45f, 0.4f, 0.7f});
  kit.Near().Wheel(kSteel, {0, 1.2f, -0.5f}, 0.3f, 0.1f, 8);
}

void Factory(const Site& site, Side side, Colour walls, Colour roof) {
  const Room room{{10.4f, 9},
                  4.8f,
                  {Masonry::kBrick, walls, kConcrete},
                  {Door(0, 4, 3.6f)},
                  {Door(0, 4, 3.6f)},
                  {Skylight(-2.8f), Skylight(0), Skylight(2.8f)}};
  // The hall is placed about its own centre, while the smokestack below uses the site's origin, so
  // moving one constant does not move the other.
  const Site hall = site.At(kFactoryCentre);
  Hall(hall, room, {roof, 2.4f, 0.4f});
  // Straddles the ridge, which is at 4.8 + 2.4 = 7.2.
  hall.Aloft().Box(site.Worn(roof), {0, 7.4f, 0}, {1.8f, 0.9f, 6}, {.Top = {0.7f, 1}});
  // Four markings, two on each end wall, held 0.18 outside the wall's plane and beside the doors,
  // which reach 2 from the middle.
  models::Marking(hall.Bare().NotFar().If(!site.IsRuined()).Around(2).Mirrored().At({3.9f, 4.1f, 4.68f}), side, 0.55f);
  Workbench(hall.Bare().Mirrored().At({4.2f, 0, 1}));
  Barrel(hall.Bare().Repeated(3, {0.65f, 0, 0}).At({3, 0, -3.6f}), kArmourGrey);
  Smokestack(site, kFactoryStackTop, 0.85f);
}

// Four legs that lean together, braced in tiers.
void Derrick(const Site& site) {
  constexpr float kHeight = 12;
  constexpr int kTiers = 5;
  // Gives a corner of the front face at the foot of a tier; `side` is -1 or 1. Tiers are 2.4 high,
  // and the legs close in from 1.9 to 0.45.
  const auto corner = [](int tier, float side) {
    // Without the cast this would be a whole-number division, and each tier below the top would
    // have a share of 0.
    const float share = static_cast<float>(tier) / kTiers;
    const float half = Lerp(1.9f, 0.45f, share);
    return Vec3{side * half, share * kHeight, half};
  };
  const int standing = site.IsRuined() ? 2 : kTiers;
  const Colour timber = site.Worn(kDarkWood);
  const Kit face = site.Bare().Around(4);
  // One leg for each face is enough, as the four turns supply the others. Tier -1 is at -2.4,
  // which carries the legs into the ground.
  face.Beam(timber, corner(-1, 1), corner(standing, 1), {0.22f, 0.22f});
  for (int tier = 0; tier < standing; ++tier) {
    face.NotFar().Open().Beam(timber, corner(tier + 1, -1), corner(tier + 1, 1), {0.14f, 0.14f});
    // Damage takes the diagonals of tiers 1 and 3. The level beam is drawn before this test, so
    // each standing tier keeps it.
    if (!site.IsIntact() && tier % 2 == 1) continue;
    face.NotFar().Open().Mirrored().Beam(site.Worn(kOldWood), corner(tier, -1), corner(tier + 1, 1), {0.09f, 0.09f});
  }
  site.Aloft().Box(timber, {0, kHeight, 0}, {1.6f, 0.2f, 1.6f});
  site.Aloft().NotFar().Wheel(kIron, {0, kHeight + 0.5f, 0}, 0.45f, 0.14f, 8);
  site.Bare().If(!site.IsRuined()).NotFar().Rod(kTar, kZero, {0, kHeight, 0}, 0.06f, {}, 4);
  site.Bare().NotFar().Lathe(kTar, {{1.9f, -0.5f}, {1.3f, 0.06f}, {0.3f, 0.1f}, {0.3f, 1}}, 8);
  const float top = corner(standing, 1).y;
  // A pyramid over the whole foot, so the space between the legs is solid too. Its tip follows
  // what still stands: 12, or 4.8 in a ruin.
  site.SolidHull({{-1.9f, 0, -1.9f}, {1.9f, 0, -1.9f}, {1.9f, 0, 1.9f}, {-1.9f, 0, 1.9f}, {0, top, 0}});
}

}  // namespace

const Design kWarehouse("Warehouse", Design::kBreakable, [](const Site& site) {
  const Room room{{8, 12},
                  4.2f,
                  {Masonry::kPlanks, kRedOchre.Shaded(0.85f), kPlaster},
                  {Door(0, 3.2f, 3.3f)},
                  {},
                  {Window(-3.6f, 2.4f, 3.3f), Window(0, 2.4f, 3.3f), Window(3.6f, 2.4f, 3.3f)}};
  Hall(site, room, {kTar, 2.2f, 0.7f});
  const Kit& inside = site.Bare();
  // Three crates along each side wall, 0.3 apart, with an aisle between the rows.
  Crate(inside.Mirrored().Repeated(3, {0, 0, 1.5f}).At({2.8f, 0, -4.6f}), kPlank, {1.3f, 1.1f, 1.2f});
  // The step of 0.25 is a little less than a sack's height of 0.26, so the pile has no gaps.
  Sack(inside.Near().Repeated(3, {0.05f, 0.25f, 0}).At({0, 0, -5}), kCanvas);
  Crate(site.Outdoors().At({3.3f, 0, 7}, Vec3{0, 12, 0}), kPlank);
});

const Design kWorkshop("Workshop", Design::kBreakable, [](const Site& site) {
  const Room room{{8, 11},
                  4.2f,
                  {Masonry::kBrick, kBrick, kPlaster},
                  {Door(0, 3.2f, 3.3f)},
                  {Skylight(0)},
                  {Skylight(-3.3f), Skylight(0), Skylight(3.3f)}};
  Hall(site, room, {kRust, 1.9f, 0.4f});
  // The base is 1.38 wide, so at 4.9 it stands 0.21 clear of the wall line at 4.
  Smokestack(site, {4.9f, 9, -4}, 0.6f);
  Workbench(site.Bare().Mirrored().At({3.1f, 0, -2}));
  Barrel(site.Outdoors().Repeated(2, {0.65f, 0, 0.1f}).At({-3.9f, 0, 6.5f}), kArmourGrey);
});

const Design kOilWell("OilWell", Design::kBreakable, [](const Site& site) {
  Derrick(site);
  const Room room{{3, 3.4f}, 2.4f, {Masonry::kPlanks, kOldWood, kDarkWood}, {}, {}, {Window(0)}};
  const Site shed = site.At({0, 0, -4.4f});
  shed.Foundation(room, kEarth);
  shed.Walls(room);
  shed.Debris(room);
  shed.GableRoof(room, {kRust, 0.9f, 0.3f});
  site.Outdoors().At({3.9f, 0, -2.6f}).Lathe(site.Worn(kIron), {{1.3f, -1.2f}, {1.3f, 2.1f}, {0, 2.6f}}, 10);
  // A box stands in for the round tank. It is narrower than the tank's 2.6, so that its corners do
  // not stick out as far.
  site.Solid({3.9f, 0.8f, -2.6f}, {2.2f, 3, 2.2f});
  // Starts inside the well's casing and ends 0.1 inside the tank, whose near side is at z -1.3. It
  // has to follow when the tank is moved.
  site.Bare().Near().Pipe(kRust, {{0, 0.7f, 0}, {3.9f, 0.7f, 0}, {3.9f, 0.7f, -1.4f}}, 0.09f);
});

const Design kFinnishFactory("FinnishFactory", Design::kBreakable, [](const Site& site) {
  Factory(site, Side::kFinnish, kPlaster.Shaded(0.9f), kArmourGrey);
});

const Design kSovietFactory("SovietFactory", Design::kBreakable,
                            [](const Site& site) { Factory(site, Side::kSoviet, kBrick, kSovietGreen); });

}  // namespace motti::designs
