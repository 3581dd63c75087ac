// Wire, tank obstacles, log works, the bunker and the shelter.
#include "content/buildings/designs.h"
#include "content/models/palette.h"

namespace motti::designs {

using namespace palette;

namespace {

constexpr Colour kTurf = kGrass.MixedWith(kStraw, 0.35f).MixedWith(kEarth, 0.3f);

// In winter the earth of banks and mounds lies under snow; their steep faces, which no cap of snow covers, show it
// trodden into the earth.
Colour TurfOf(const Site& site) { return site.IsWinter() ? kSnow.MixedWith(kEarth, 0.3f) : kTurf; }
constexpr Walling kLogWork{Masonry::kLogs, kLog, kDarkWood};

// One sagging strand, with its barbs.
void Strand(const Kit& kit, Vec3 from, Vec3 to) {
  // The middle sags by 0.07, and the barbs below are measured from it along each half. They sit at
  // 0.25 and 0.25 + 0.45 = 0.7 of the way to the end, which makes four on a strand.
  const Vec3 middle = (from + to) / 2.0f + kDown * 0.07f;
  kit.NotFar().Open().Pipe(kGunMetal, {from, middle, to}, 0.014f, 3);
  for (const Vec3& end : {from, to}) {
    kit.Near()
        .Repeated(2, (end - middle) * 0.45f)
        .Sheet(kGunMetal, {middle + (end - middle) * 0.25f + Vec3{0.04f, 0.07f, 0.04f},
                           middle + (end - middle) * 0.25f + Vec3{-0.05f, -0.07f, -0.03f},
                           middle + (end - middle) * 0.25f + Vec3{-0.02f, -0.07f, -0.05f}});
  }
}

void Stake(const Kit& kit, Vec3 from, Vec3 to) { kit.Rod(kOldWood, from, to, 0.055f, 0.04f, 5); }

// Earth, or snow, thrown up against the outside of a wall that runs along x.
void Bank(const Site& site, float length, float height) {
  // A height of 0.9 gives a reach of 2.95. The foot lies at -1, below the ground, so that the
  // slope still meets ground that falls away.
  const float reach = 1.5f * height + 1.6f;  // its ends spread as far, to close corners
  const float half = length / 2;
  site.Outdoors().Grain(0.08f).Loft(
      TurfOf(site),
      {{{-half - 0.5f, -1, 0.1f}, {half + 0.5f, -1, 0.1f}, {half + reach, -1, reach}, {-half - reach, -1, reach}},
       {{-half, height, 0.1f}, {half, height, 0.1f}, {half, height, 0.45f}, {-half, height, 0.45f}}});
}

// A low log wall behind a bank, with a skirt that meets sloping ground.
void Breastwork(const Site& site, float length, float height) {
  // The wall is sunk by 0.6 and made taller by as much, so its top stays at `height`.
  site.At({0, -0.6f, 0}).Wall(length, height + 0.6f, kLogWork);
  // The bank stops at 65% of the height, which leaves the upper logs in view.
  Bank(site, length, height * 0.65f);
}

}  // namespace

const Design kKnifeRest("KnifeRest", [](const Site& site) {
  const Kit kit = site.Bare().At({0, 0, 1.3f});
  Stake(kit, {-1.7f, 0.6f, 0}, {1.7f, 0.6f, 0});
  // A stake passes z = 0 at a height of about 0.59, so it and its mirror image cross at the pole,
  // which lies at 0.6. Three such crosses stand at x = -1.45, 0 and 1.45.
  Stake(kit.Repeated(3, {1.45f, 0, 0}).Mirrored(kForward), {-1.45f, -0.3f, -0.8f}, {-1.45f, 1.25f, 0.6f});
  // Each pair holds a height and then a distance along z, chosen to lie on the stakes: at a height
  // of 1.15 a stake has come to z = 0.51. Change the stakes and these have to follow.
  for (const Vec2& tip : {Vec2{1.15f, 0.52f}, Vec2{0.2f, 0.36f}}) {
    Strand(kit.Mirrored().Mirrored(kForward), {0, tip.x, tip.y}, {1.45f, tip.x, tip.y});
  }
  Strand(kit.Mirrored().Mirrored(kForward), {0, 1.15f, 0.52f}, {1.45f, 0.2f, 0.36f});
});

const Design kWireCoil("WireCoil", [](const Site& site) {
  const Kit kit = site.Bare().At({0, 0, 1.3f});
  Stake(kit.Repeated(3, {2, 0, 0}), {-2, -0.8f, 0}, {-2, 1.3f, 0});
  // Twelve turns of 9 or 5 points each, by detail: 108 or 60 pieces. The 12 in `angle` has to
  // match. The loop takes one point more than there are pieces, to end the last one.
  const int points = 12 * kit.ByDetail(9, 5, 5);
  Points coil;
  for (int i = 0; i <= points; ++i) {
    const float share = static_cast<float>(i) / points;
    const float angle = share * 12 * 2 * kPi;
    const float radius = 0.55f + 0.05f * Wobble(i);
    // The coil advances from x = -2 to 2, the span of the three stakes, while the sine added to x
    // makes its loops lean.
    coil.emplace_back(4 * share - 2 + 0.12f * std::sin(angle), 0.5f + radius * std::cos(angle),
                      radius * std::sin(angle));
  }
  kit.NotFar().Open().Pipe(kGunMetal, coil, 0.016f, 3);
  Strand(kit.Mirrored(), {0, 1.15f, 0}, {2, 1.15f, 0});
});

const Design kWireFence("WireFence", [](const Site& site) {
  // Two bays of 2.75 lie between the three posts, at z = 0, 2.75 and 5.5.
  const Kit bay = site.Bare().At({kFenceOffset, 0, 0}).Repeated(2, {0, 0, 2.75f});
  // Each post is three stakes that lean inwards and go 0.1 past the axis at the top, so that they
  // cross there.
  Stake(site.Bare().At({kFenceOffset, 0, 0}).Repeated(3, {0, 0, 2.75f}).Around(3), {0.62f, -0.5f, 0}, {-0.1f, 1.5f, 0});
  // Here a pair is x and height, unlike the pairs in kKnifeRest.
  for (const Vec2& line :
       {Vec2{0, 1.25f}, Vec2{0.2f, 0.75f}, Vec2{-0.2f, 0.75f}, Vec2{0.36f, 0.3f}, Vec2{-0.3f, 0.3f}}) {
    Strand(bay, {line, 0}, {line, 2.75f});
  }
});

const Design kDragonTeeth("DragonTeeth", [](const Site& site) {
  for (int i = 0; i < 5; ++i) {
    // The teeth stand 1.15 apart from x = -2.3 to 2.3, in two staggered rows: three at z = 1.5 and
    // two at z = 3.
    const Site tooth = site.At({(i - 2) * 1.15f, 0, i % 2 == 0 ? 1.5f : 3}, 14 * Wobble(i));
    tooth.Outdoors().Grain(0.07f).Box(kConcrete, {0, 0.1f, 0}, {1.9f, 2.2f, 1.9f},
                                      {.Top = {0.22f, 0.22f}, .Bevel = 0.05f});
    // The solid is a plain block, narrower than the tapered tooth's foot of 1.9.
    tooth.Solid({0, 0.2f, 0}, {0.9f, 2, 0.9f});
  }
});

// With its sides 3 from the centre, a hexagon's side is 2 * 3 * tan(30°) = 3.46 long, so walls of
// that length meet at the corners. The headings run from -120 to 120, and the side at 180 is left
// out.
const Design kLogFort("LogFort", [](const Site& site) {
  // Five sides of a hexagon, open to the rear.
  for (int side = -2; side <= 2; ++side) Breastwork(site.At(kZero, 60.0f * side).At({0, 0, 3}), 3.46f, 1.2f);
  Crate(site.Outdoors().At({1.7f, 0, -1}, Vec3{0, 120, 0}), kFinnishGreen);
  Sack(site.Outdoors().Mirrored().At({1, 1.28f, 3}), kCanvas);
});

const Design kDugout("Dugout", [](const Site& site) {
  // It fires both ways, and is entered from either end.
  for (const float heading : {0.0f, 180.0f}) Breastwork(site.At(kZero, heading).At({0, 0, 2.2f}), 4.6f, 0.9f);
  const Kit& kit = site.Bare();
  kit.Mirrored().Mirrored(kForward).Rod(kBark, {2.1f, -1, 1.95f}, {2.1f, 2.4f, 1.95f}, 0.16f, {}, 6);
  kit.NotFar().Mirrored(kForward).Rod(kBark, {-2.7f, 2.35f, 1.95f}, {2.7f, 2.35f, 1.95f}, 0.15f, {}, 6);
  // Fourteen logs go from -2.34 to -2.34 + 13 * 0.36 = 2.34, so the row is centred. The step is
  // less than their thickness of 0.38, which leaves no gaps.
  kit.NotFar().Repeated(14, {0.36f, 0, 0}).Rod(kLog, {-2.34f, 2.62f, -2.6f}, {-2.34f, 2.62f, 2.6f}, 0.19f, {}, 5);
  site.Outdoors().Grain(0.08f).Box(TurfOf(site), {0, 2.98f, 0}, {4.9f, 0.5f, 4.8f}, {.Top = {0.65f, 0.65f}});
  Sack(site.Outdoors().Mirrored().Mirrored(kForward).Repeated(2, {0, 0.25f, 0}).At({1.45f, 0.98f, 2.2f}), kCanvas);
  site.Solid({0, 2.8f, 0}, {5, 0.7f, 5});
});

const Design kBunker("Bunker", Design::kBreakable, [](const Site& site) {
  const Opening slit{0, 3, 1.2f, 2.1f};
  // Seen from outside, the back wall's x runs the other way.
  const Room room{kBunkerSize,
                  2.7f,
                  {Masonry::kConcrete, kConcrete, kIron},
                  {Door(-kBunkerDoorX, 2), {1.4f, 2.6f, slit.Sill, slit.Top}},
                  {Door(-kBunkerDoorX, 2)},
                  {slit}};
  site.Foundation(room, kConcrete.Shaded(0.6f));
  site.Walls(room);
  site.Debris(room);
  for (const float heading : {90.0f, 270.0f}) Bank(site.At(kZero, heading).At({0, 0, 3.7f}), 7.4f, 0.9f);
  Bank(site.At({2.5f, 0, 3.7f}), 2.4f, 0.9f);

  const Colour slab = site.Worn(kConcrete);
  // Once ruined, the roof is two fallen slabs and some bent bars. Returning here also leaves out
  // the solid of the whole roof, which would otherwise hang unseen over the ruin, and the cupola
  // and crates.
  if (site.IsRuined()) {
    site.Outdoors().At({-2, 2.1f, 0}, Vec3{3, 4, -16}).Box(slab, kZero, {3.6f, 0.6f, 7.4f});
    site.Outdoors().At({2.3f, 1.5f, 2}, Vec3{-14, -9, 24}).Box(slab, kZero, {3, 0.6f, 3.6f});
    site.Bare().NotFar().Repeated(6, {0, 0, 1.1f}).Rod(kRust, {-0.4f, 1.7f, -2.8f}, {0.6f, 2, -2.6f}, 0.03f, {}, 3);
    return;
  }
  site.Outdoors().Box(slab, {0, 3.05f, 0}, {8, 0.7f, 8}, {.Top = {0.9f, 0.9f}, .Bevel = 0.18f});
  site.Solid({0, 3.05f, 0}, {8, 0.7f, 8});
  // Any damage short of ruin tilts the cupola by 14 degrees.
  const Kit cupola = site.Bare().At({-1.5f, 3.4f, 1.6f}, Vec3{0, 0, site.IsIntact() ? 0 : 14});
  cupola.Lathe(site.Worn(kArmourGrey), {{0.8f, -0.2f}, {0.78f, 0.4f}, {0.5f, 0.72f}, {0, 0.82f}}, 9);
  cupola.Near().Around(4).Box(kBlack, {0, 0.28f, 0.74f}, {0.36f, 0.09f, 0.12f});
  site.Bare().NotFar().Rod(kRust, {2.2f, 3.3f, -1.8f}, {2.2f, 4.3f, -1.8f}, 0.09f, {}, 5);
  Crate(site.Bare().Repeated(2, {0, 0.55f, 0.05f}).At({-2.5f, 0.06f, -2.6f}), kFinnishGreen);
});

const Design kShelter("Shelter", [](const Site& site) {
  // A log room under a mound. It is open at the back from wall to wall, so that men find their way out.
  const Room room{{4.4f, 5}, 2.4f, kLogWork, {}, {{0, 3.6f, 0, 2.4f}}};
  site.Walls(room);
  // This slope and the front one share the corners {2.3, 2.5, 2.6} and {6, -1.2, 6.3}. Move a
  // shared corner in both, or the mound gapes along that edge.
  const Points side_slope{{2.3f, 2.5f, -2.4f}, {2.3f, 2.5f, 2.6f}, {6, -1.2f, 6.3f}, {6, -1.2f, -3.6f}};
  const Points front_slope{{2.3f, 2.5f, 2.6f}, {-2.3f, 2.5f, 2.6f}, {-6, -1.2f, 6.3f}, {6, -1.2f, 6.3f}};
  const Kit mound = site.Outdoors().Grain(0.08f);
  const Colour turf = TurfOf(site);
  mound.Face(turf, front_slope, kUp);
  mound.Mirrored().Face(turf, side_slope, kUp);
  // Closes the mound's rear beside the opening with a triangle on each side.
  mound.Mirrored().Face(turf, {side_slope[0], side_slope[3], {2.3f, -1.2f, -2.7f}}, -kForward);
  // One wedge each for the front and the two sides, from the room's walls out to the mound's foot.
  // A single hull round the mound would fill the room, and a wedge at 180 would block the way out.
  for (const float heading : {0.0f, 90.0f, 270.0f}) {
    site.At(kZero, heading)
        .SolidHull({{-2.4f, 2.5f, 2.5f},
                    {2.4f, 2.5f, 2.5f},
                    {-2.4f, -1.2f, 2.5f},
                    {2.4f, -1.2f, 2.5f},
                    {-3.6f, -1.2f, 6},
                    {3.6f, -1.2f, 6}});
  }
  // Thirteen logs, centred like the dugout's. They run on to z = -3.1 and so jut out over the open
  // back.
  site.Bare()
      .NotFar()
      .Repeated(13, {0.38f, 0, 0})
      .Rod(kLog, {-2.28f, 2.58f, -3.1f}, {-2.28f, 2.58f, 2.6f}, 0.2f, {}, 5);
  site.Outdoors().Grain(0.08f).Box(TurfOf(site), {0, 2.85f, 0.2f}, {5.5f, 1.1f, 5.8f}, {.Top = {0.6f, 0.65f}});
  site.Solid({0, 2.8f, 0}, {4.8f, 0.8f, 5.4f});
  site.Bare().NotFar().Rod(kTar, {1, 3, 1}, {1, 4.1f, 1}, 0.08f, {}, 5);
  site.Bare().Near().Mirrored().Repeated(2, {0, 0.9f, 0}).Box(kPlank, {1.65f, 0.45f, 1}, {0.7f, 0.08f, 2.2f});
});

}  // namespace motti::designs
