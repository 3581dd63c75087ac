// Houses, barns, the well, the windmill and the churches.
#include "content/buildings/designs.h"
#include "content/models/palette.h"

namespace motti {

using namespace palette;

namespace designs {
namespace {

constexpr Colour kShutterBlue = Colour::Hex(0x4f83ad);
constexpr Colour kShingle = Colour::Hex(0x5f5850);
constexpr Colour kThatch = Colour::Hex(0xa68f58);

// The stove stands in a back corner, and its chimney stands even in a ruin.
void Furnish(const Site& site, const Room& room, float chimney_top) {
  // One metre in from the walls on both axes. A room of 5.4 by 6 gives 1.7 and 2, which leaves 0.3
  // between the stove's back and the wall line.
  const Vec2 corner = room.Size / 2.0f - 1.0f;
  const Kit stove = site.Bare().At({corner.x, 0, -corner.y});
  stove.NotFar().Box(site.Worn(kPlaster), {0, 0.85f, 0}, {1.3f, 1.7f, 1.4f});
  stove.Near().Glowing().Box(site.IsRuined() ? kBlack : kEmber, {0, 0.7f, 0.68f}, {0.5f, 0.32f, 0.08f});
  // Runs from the stove's top at 1.7 up to `chimney_top`, which must therefore be greater: 4.9
  // gives a box 3.2 high, centred at 3.3.
  stove.Box(site.Worn(kBrick), {-0.3f, (chimney_top + 1.7f) / 2, 0}, {0.55f, chimney_top - 1.7f, 0.55f});
  stove.NotFar().Box(kTar, {-0.3f, chimney_top, 0}, {0.7f, 0.14f, 0.7f});
  // This is in the site's coordinates, not the stove kit's, so it repeats the corner and has to
  // follow when the stove is moved. The chimney and the table get no solid shape here.
  site.Solid({corner.x, 0.85f, -corner.y}, {1.3f, 1.7f, 1.4f});

  // The other back corner: in a room of 5.4 by 6 the table stands at x -1.5 and z -1.7.
  const Kit table = site.Bare().Near().If(!site.IsRuined()).At({0.2f - corner.x, 0, 0.3f - corner.y});
  table.Box(kPlank, {0, 0.8f, 0}, {1.5f, 0.07f, 0.8f});
  table.Mirrored().Box(kDarkWood, {0.55f, 0.4f, 0}, {0.08f, 0.76f, 0.6f});
  table.Box(kLog, {0, 0.26f, 0.85f}, {1.5f, 0.4f, 0.28f});
}

// What the dwellings share. The roof is left to the caller, since its kind differs, and
// `chimney_top` has to suit that roof.
void Dwelling(const Site& site, const Room& room, float chimney_top) {
  site.Foundation(room, kPlank);
  site.Walls(room);
  site.Debris(room);
  Furnish(site, room, chimney_top);
}

// A little roof on two posts, over a front door at `x`.
void Porch(const Site& site, const Room& room, float x, Colour roof) {
  // The origin is on the front wall's plane, so the roof runs outwards from 0 to 1.4. Nothing
  // links `x` to the door: a caller that moves the one has to move the other.
  const Kit porch = site.Aloft().NotFar().At({x, 0, room.Size.y / 2});
  porch.ExtrudeZ(site.Worn(roof),
                 {{-1.25f, 2.45f}, {0, 3}, {1.25f, 2.45f}, {1.25f, 2.57f}, {0, 3.14f}, {-1.25f, 2.57f}}, 0, 1.4f);
  // The posts reach from -0.95, to meet falling ground, up to 2.55, where the roof's underside is
  // at 2.56.
  porch.Mirrored().Box(site.Worn(room.Walls.Trim), {1, 0.8f, 1.2f}, {0.13f, 3.5f, 0.13f});
}

// The profile is drawn for a radius of 1 and scaled as a whole: at 1.4 the stack is 1.75 high and
// starts 0.42 below its foot.
void Haystack(const Kit& kit, float radius) {
  kit.Grain(0.1f).Scaled(radius).Lathe(kStraw, {{1, -0.3f}, {0.95f, 0.5f}, {0.6f, 1}, {0, 1.25f}}, 8);
}

// On a drum, under a three-barred cross. It is 3.6 times its radius high, without the cross.
void OnionDome(const Site& site, Vec3 foot, float radius, Colour paint) {
  const Kit dome = site.Bare().If(!site.IsRuined()).At(foot).Scaled(radius);
  // The drum begins 0.8 radii below `foot`, to be buried in whatever carries the dome.
  dome.Rod(site.Worn(kPlank), {0, -0.8f, 0}, {0, 1, 0}, 0.55f);
  dome.Lathe(site.Worn(paint), {{0.55f, 1}, {0.95f, 1.4f}, {1, 1.85f}, {0.72f, 2.4f}, {0.25f, 2.9f}, {0, 3.6f}}, 10);
  // The cross starts at 3.4, inside the dome's tip at 3.6. Its origin is its own foot, so a
  // damaged one leans from there and stays attached.
  const Kit cross = dome.NotFar().At({0, 3.4f, 0}, Vec3{0, 0, site.IsIntact() ? 0 : 24});
  cross.Box(kGold, {0, 0.8f, 0}, {0.09f, 1.6f, 0.09f});
  cross.Box(kGold, {0, 1, 0}, {0.85f, 0.09f, 0.08f});
  cross.Near().Box(kGold, {0, 1.3f, 0}, {0.42f, 0.08f, 0.08f});
  cross.Near().Beam(kGold, {-0.26f, 0.62f, 0}, {0.26f, 0.45f, 0}, {0.08f, 0.08f});
}

// An open stage with a bell, under a spire, on top of a tower.
void Belfry(const Site& site, float floor, float radius) {
  // The parts overlap a little as they rise: the base ends at 0.9, the posts run from there to
  // 2.3, and the spire begins at 2.2.
  const Kit stage = site.Bare().If(!site.IsRuined()).At({0, floor, 0});
  stage.Rod(site.Worn(kPlank), kZero, {0, 0.9f, 0}, radius);
  stage.NotFar().Around(8).Box(site.Worn(kWhite), {0, 1.6f, radius * 0.86f}, {0.16f, 1.4f, 0.16f});
  stage.NotFar().Lathe(kBrass, {{0.5f, 1.2f}, {0.34f, 1.45f}, {0.26f, 1.95f}, {0, 2.2f}}, 7);
  // The spire stops at 5.8 with a radius of 0.3, not in a point. The drum of the dome covers that
  // end, being 0.3025 in radius and starting at 5.16.
  stage.Lathe(site.Worn(kCopperGreen), {{radius * 1.3f, 2.2f}, {radius * 0.8f, 2.9f}, {0.3f, 5.8f}}, 8);
  OnionDome(site, {0, floor + 5.6f, 0}, 0.55f, kGold);
}

}  // namespace

const Design kLogHouse("LogHouse", Design::kBreakable, [](const Site& site) {
  const Room room{{5.4f, 6}, 2.7f,           {Masonry::kLogs, kLog, kWhite},
                  {Door(0)}, {Window(0.9f)}, {Window(-1.2f), Window(1.2f)}};
  // The ridge is at 2.7 + 1.7 = 4.4, so a chimney of 4.9 clears it. A change of the roof's rise
  // has to be checked against this number.
  Dwelling(site, room, 4.9f);
  site.GableRoof(room, {kShingle, 1.7f});
  Woodpile(site.Outdoors().Near().At({-1.75f, 0, 3.9f}), 2);
});

const Design kPlankHouse("PlankHouse", Design::kBreakable, [](const Site& site) {
  const Room room{{6.2f, 6.8f},
                  3.3f,
                  {Masonry::kPlanks, kRedOchre, kWhite},
                  {Door(-1.2f), Window(1.9f, 1.2f, 2.4f)},
                  {Window(-1.4f, 1.2f, 2.4f), Window(1.4f, 1.2f, 2.4f)},
                  {Window(-1.7f, 1.2f, 2.4f), Window(1.7f, 1.2f, 2.4f)}};
  Dwelling(site, room, 6);
  site.GableRoof(room, {kTar, 2.3f});
  Porch(site, room, -1.2f, kTar);
});

const Design kVillageHouse("VillageHouse", Design::kBreakable, [](const Site& site) {
  const Room room{{5.6f, 6.6f},
                  3,
                  {Masonry::kLogs, kLog.Shaded(0.85f), kShutterBlue, true},
                  {Door(0.9f), Window(-1.5f, 1.2f, 2.1f)},
                  {Window(-1.3f, 1.2f, 2.1f), Window(1.3f, 1.2f, 2.1f)},
                  {Window(-1.5f, 1.2f, 2.1f), Window(1.5f, 1.2f, 2.1f)}};
  Dwelling(site, room, 5.6f);
  site.GableRoof(room, {kCopperGreen.Shaded(0.75f), 2.3f});
  Porch(site, room, 0.9f, kCopperGreen.Shaded(0.75f));
});

const Design kThatchedHouse("ThatchedHouse", Design::kBreakable, [](const Site& site) {
  const Room room{{5, 6.8f},     2.7f,           {Masonry::kLogs, kOldWood, kCopperGreen, true},
                  {Door(-0.6f)}, {Window(0.6f)}, {Window(-1.6f), Window(1.6f)}};
  Dwelling(site, room, 4.9f);
  // The ridge, at 5.6, is higher than the chimney's 4.9. That works because the chimney comes up
  // near a corner, where hipped slopes are still low.
  site.HipRoof(room, {kThatch, 2.9f, 0.75f, 0.35f});
  Barrel(site.Outdoors().At({1.9f, 0, 4.1f}), kOldWood);
});

const Design kBarn("Barn", Design::kBreakable, [](const Site& site) {
  const Room room{{5.6f, 7}, 3.3f, {Masonry::kLogs, kOldWood, kDarkWood}, {Door(0, 2.6f, 2.7f)}};
  site.Foundation(room, kStraw.Shaded(0.8f));
  site.Walls(room);
  site.Debris(room);
  site.GableRoof(room, {kShingle, 2.2f, 0.7f});
  // The centres are 1.2 from the middle and the radius is 1.3, so the two stacks merge into one
  // heap, which stays 0.3 inside the side walls.
  Haystack(site.Bare().NotFar().Mirrored().At({1.2f, 0, -2}), 1.3f);
});

const Design kHayShed("HayShed", Design::kBreakable, [](const Site& site) {
  const Room room{{4.6f, 7}, 2.1f, {Masonry::kPlanks, kOldWood, kOldWood}};
  // There is no foundation, so the walls start 0.9 down, which is three whole courses, and are as
  // much higher to end at 2.1 again. Only the back and the -x side are walled.
  site.At({0, -0.9f, -3.5f}, 180).Wall(room.Size.x, room.Height + 0.9f, room.Walls);
  site.At({-2.3f, -0.9f, 0}, 270).Wall(room.Size.y, room.Height + 0.9f, room.Walls);
  // A ruin keeps stumps of the six posts, which otherwise reach the top of the walls.
  const float post = site.IsRuined() ? 1.2f : room.Height;
  site.Bare()
      .Mirrored()
      .Repeated(3, {0, 0, 3.5f})
      .Rod(site.Worn(kLog), {2.3f, -1.5f, -3.5f}, {2.3f, post, -3.5f}, 0.14f, {}, 5);
  site.Debris(room);
  site.GableRoof(room, {kThatch, 1.4f, 0.6f, 0.26f});
  Haystack(site.Bare().Repeated(2, {0.2f, 0, 2.3f}).At({-0.7f, 0, -1.8f}), 1.4f);
});

const Design kWell("Well", [](const Site& site) {
  const Kit kit = site.Outdoors();
  // Each log runs 0.25 past the centre line of the next side, so the corners cross. Courses rise
  // by 0.23, less than a log's thickness of 0.28, which leaves no gaps.
  site.Bare()
      .NotFar()
      .Around(4)
      .Repeated(4, {0, 0.23f, 0})
      .Rod(kOldWood, {-0.85f, 0.1f, 0.6f}, {0.85f, 0.1f, 0.6f}, 0.14f, {}, 5);
  // Fills the shaft with darkness up to 0.6, below the rim at 0.93.
  site.Bare().Box(kBlack, {0, -0.2f, 0}, {1.15f, 1.6f, 1.15f});
  site.Solid({0, 0, 0}, {1.4f, 1.9f, 1.4f});
  // The sweep, with a stone to balance the bucket.
  kit.Rod(kLog, {0, -1.2f, -2.6f}, {0, 3.1f, -2.6f}, 0.17f, 0.12f, 6);
  kit.NotFar().Mirrored().Rod(kLog, {0, 2.9f, -2.6f}, {0.2f, 3.7f, -2.6f}, 0.09f, 0.06f, 5);
  // The pole passes the post at a height of about 3.23, just over the post's top and between the
  // prongs of the fork. Its thin end is right above the well, where the rope begins, so the two
  // ends must move together.
  kit.Rod(kOldWood, {0, 1.4f, -4.7f}, {0, 5.5f, 0}, 0.11f, 0.05f, 5);
  kit.NotFar().Ball(kStone, {0, 1.35f, -4.5f}, 0.32f, 6);
  kit.NotFar().Rod(kRope, {0, 5.5f, 0}, {0, 1.6f, 0}, 0.025f, {}, 4);
  site.Bare().NotFar().Rod(kIron, {0, 1.3f, 0}, {0, 1.62f, 0}, 0.13f, 0.18f, 7);
});

const Design kWindmill("Windmill", Design::kBreakable, [](const Site& site) {
  // A crib of logs carries the boarded mill house.
  const Room crib{{3.2f, 3.2f}, 3, {Masonry::kLogs, kLog, kDarkWood}};
  site.Foundation(crib, kEarth);
  site.Walls(crib);
  // The heap is laid out for a wider room than the crib, since the mill house above is wider too.
  site.Debris({{4.2f, 4.2f}, 3, crib.Walls});
  // A ruin ends here: the sails lie almost flat in front of the crib, and nothing above it is
  // built.
  if (site.IsRuined()) {
    site.Outdoors().At({1, 0.5f, 3.4f}, Vec3{-78, 20, 30}).Scaled(0.8f).Add(models::kWindmillSails);
    return;
  }
  const Room house{
      {4, 4.2f}, 3.6f, {Masonry::kPlanks, kOldWood, kLog}, {}, {Window(0, 1.5f, 2.4f)}, {Window(0, 1.5f, 2.4f)}};
  // The mill house has its own origin at 3.1. The platform is centred on it and reaches down to
  // 2.95, into the top of the crib.
  const Site above = site.At({0, 3.1f, 0});
  above.Bare().Box(kDarkWood, kZero, {4.5f, 0.3f, 4.7f});
  above.Walls(house);
  above.GableRoof(house, {kShingle, 1.6f, 0.35f});
  // Fixed sails are added for the damaged states alone, as a ruin has already returned. An intact
  // mill gets just the shaft from this design.
  site.Bare().If(!site.IsIntact()).At(kWindmillHub, Vec3{0, 0, 25}).Add(models::kWindmillSails);
  site.Bare().Rod(kDarkWood, AtHeight(kZero, kWindmillHub.y), kWindmillHub, 0.2f, {}, 6);
  // The tail pole ends 0.6 below the ground, so that it still touches where the ground falls away.
  site.Outdoors().NotFar().Rod(kLog, {0, 3.2f, -2}, {0, -0.6f, -7.5f}, 0.13f, 0.08f, 5);
});

const Design kChurch("Church", Design::kBreakable, [](const Site& site) {
  const Walling logs{Masonry::kLogs, kLog, kWhite};
  const Room nave{{6.6f, 8},
                  4.5f,
                  logs,
                  {Door(0, 1.8f, 2.7f)},
                  {Window(0, 1.8f, 3.3f)},
                  {Window(-2, 1.8f, 3.3f), Window(2, 1.8f, 3.3f)}};
  // The nave covers z -6 to 2 and the tower 2.3 to 5.9. Their doors share one axis and one size,
  // so the way in leads through the tower; change them together.
  const Site back = site.At({0, 0, -2});
  back.Foundation(nave, kPlank);
  back.Walls(nave);
  back.Debris(nave);
  back.GableRoof(nave, {kCopperGreen.Shaded(0.8f), 2.9f});
  // Starts at 6, just under the roof's slope, which is at about 6.08 where the drum's edge meets
  // it. A lower ridge would leave the drum hanging.
  back.Bare().If(!site.IsRuined()).Rod(site.Worn(kPlank), {0, 6, -0.5f}, {0, 8.4f, -0.5f}, 1.5f);
  // This skirt stops at a radius of 0.7, and the dome's own drum, 0.74 in radius, fills the hole.
  back.Aloft().At({0, 8.4f, -0.5f}).Lathe(site.Worn(kCopperGreen), {{1.8f, 0}, {0.7f, 0.7f}}, 8);
  OnionDome(back, {0, 8.6f, -0.5f}, 1.35f, kShutterBlue);
  // Five panels from x -2.2 to 2.2 along the back wall. Their tops are at 1.8, exactly the sill of
  // the window there.
  back.Bare()
      .Near()
      .If(!site.IsRuined())
      .At({-2.2f, 1.3f, -3.7f})
      .Repeated(5, {1.1f, 0, 0})
      .Box(kGold, kZero, {0.7f, 1, 0.08f});

  const Room tower{{3.6f, 3.6f},
                   7.5f,
                   {Masonry::kPlanks, kPlank, kWhite},
                   {Door(0, 1.8f, 2.7f), Window(0, 4.8f, 6)},
                   {Door(0, 1.8f, 2.7f)},
                   {Window(0, 4.8f, 6)}};
  const Site front = site.At({0, 0, 4.1f});
  front.Foundation(tower, kPlank);
  front.Walls(tower);
  // Sits on the walls at 7.5 and narrows to 3.08 across, just enough for the belfry, which is 3
  // across and sunk 0.1 into it.
  front.Aloft().Box(site.Worn(kCopperGreen), {0, 7.7f, 0}, {4.4f, 0.4f, 4.4f}, {.Top = {0.7f, 0.7f}});
  Belfry(front, 7.8f, 1.5f);
});

const Design kChapel("Chapel", Design::kBreakable, [](const Site& site) {
  const Room room{{4, 5}, 3, {Masonry::kLogs, kLog.Shaded(0.75f), kWhite}, {Door(0)}, {}, {Window(0, 1.2f, 2.1f)}};
  site.Foundation(room, kPlank);
  site.Walls(room);
  site.Debris(room);
  site.GableRoof(room, {kShingle, 2.3f});
  Porch(site, room, 0, kShingle);
  // The ridge is at 5.3, but the drum starts at 4.8, because the slope has already dropped to
  // about 4.83 at the drum's edge.
  OnionDome(site, {0, 5.4f, -0.4f}, 0.75f, kCopperGreen);
  site.Bare().Near().If(!site.IsRuined()).Box(kGold, {0, 1.6f, -2.25f}, {0.7f, 1, 0.08f});
});

}  // namespace designs

const Model models::kWindmillSails("WindmillSails", [](Kit& kit) {
  kit.NotFar().Rod(kDarkWood, {0, 0, -0.2f}, {0, 0, 0.3f}, 0.35f);
  // One arm is described, pointing up, and is repeated about the axle, which runs along z.
  const Kit arm = kit.Around(4, kForward);
  arm.Beam(kDarkWood, {0, 0, 0.1f}, {0, 5, 0.1f}, {0.16f, 0.16f});
  // The outer edge lies 0.2 behind the inner one, which gives the sail its pitch.
  arm.Sheet(kCanvas.MixedWith(kWhite, 0.4f),
            {{0.08f, 1.1f, 0.1f}, {1.15f, 1.1f, -0.1f}, {1.35f, 4.9f, -0.1f}, {0.08f, 4.9f, 0.1f}});
  // The bars are at 1.1, 2.04, 2.98, 3.92 and 4.86, so the last is just inside the canvas edge at
  // 4.9. They slant with the canvas and stay in front of it.
  arm.Near().Repeated(5, {0, 0.94f, 0}).Beam(kLog, {-0.25f, 1.1f, 0.18f}, {1.35f, 1.1f, -0.08f}, {0.07f, 0.07f});
});

}  // namespace motti
