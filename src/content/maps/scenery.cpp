/*
 * Draws landmarks for the fixed maps out of boxes and rods. Each design holds a function that
 * builds it about a site whose ground is y = 0, and some add a plain solid box, simpler than what
 * is drawn. Raise turns a design into a function that a template can hold, so the drawing runs
 * when the template is raised and not when it is defined. Many parts start below y = 0, so that no
 * gap shows on uneven ground.
 */
#include "content/maps/scenery.h"

#include "common/tags.h"
#include "content/buildings/designs.h"
#include "content/models/palette.h"

namespace motti {
namespace {

using namespace palette;

constexpr Colour kRailwayYellow = Colour::Hex(0xd2a94f);

const Design kStationHouse("RailwayStation", [](const Site& site) {
  // The quarter turn lays the room's 20 m along x, so its front and back doors open towards -z and
  // +z. What is drawn through `site` below is not turned.
  const Site hall = site.At(kZero, 90);  // its ridge runs along the track
  const Room room{.Size = {8, 20},
                  .Height = 3.9f,
                  .Walls = {Masonry::kPlanks, kRailwayYellow, kWhite},
                  .Front = {Door(0)},
                  .Back = {Door(0)},
                  .Sides = {Window(-7.5f, 1.2f, 2.7f), Window(-4.5f, 1.2f, 2.7f), Window(-1.5f, 1.2f, 2.7f),
                            Window(1.5f, 1.2f, 2.7f), Window(4.5f, 1.2f, 2.7f), Window(7.5f, 1.2f, 2.7f)}};
  hall.Foundation(room, kPlank);
  hall.Walls(room);
  hall.GableRoof(room, {.Paint = kRedOchre, .Rise = 2.8f, .Overhang = 0.9f});
  const Kit kit = site.Outdoors();
  kit.Mirrored().Box(kBrick, {5, 6.6f, 0}, {0.8f, 1.8f, 0.8f});
  // The turret spans 6 to 8.4 m. It starts below the ridge, at about 3.9 + 2.8 = 6.7, so that it
  // stands in the roof, and its cap begins exactly at 8.4.
  kit.Box(kRailwayYellow, {0, 7.2f, 0}, {2, 2.4f, 2});
  kit.Box(kRedOchre, {0, 9.3f, 0}, {2.7f, 1.8f, 2.7f}, {.Top = {0.05f, 0.05f}});
  kit.NotFar().Mirrored(kForward).Rod(kWhite, {0, 7.6f, 1}, {0, 7.6f, 1.08f}, 0.55f, {}, 10);

  // The platform's top is at -0.35 + 0.5 = 0.15 m, and it starts at z = 4.2, just clear of the
  // wall at 4.
  site.Bare().Box(kOldWood, {0, -0.35f, 6}, {30, 1, 3.6f});
  kit.Box(kRedOchre, {0, 3.3f, 6}, {18, 0.14f, 3.6f});
  // Five posts from x = -8.4 to 8.4, up to the canopy's middle at 3.3 m.
  kit.NotFar().Repeated(5, {4.2f, 0, 0}).Rod(kWhite, {-8.4f, 0, 7.4f}, {-8.4f, 3.3f, 7.4f}, 0.09f, {}, 4);
});

const Design kTower("WaterTower", [](const Site& site) {
  const Kit kit = site.Outdoors();
  kit.Rod(kBrick, {0, -1, 0}, {0, 8, 0}, 2.4f, 2, 8);
  kit.Rod(kRedOchre, {0, 8, 0}, {0, 11.5f, 0}, 3, {}, 8);
  kit.Rod(kTar, {0, 11.5f, 0}, {0, 13.3f, 0}, 3.5f, 0.1f, 8);
  kit.NotFar().Box(kDarkWood, {0, 1, -2.2f}, {1.1f, 2.1f, 0.4f});
  kit.NotFar().Rod(kIron, {0, 7, 1.8f}, {0, 5.6f, 6}, 0.16f, {}, 5);
  // Covers the shaft from -1 to 11 m, but not the tank's overhang: the box reaches 1.9 m from the
  // axis and the tank 3.
  site.Solid({0, 5, 0}, {3.8f, 12, 3.8f});
});

const Design kPole("TelegraphPole", [](const Site& site) {
  const Kit& kit = site.Bare();
  kit.Rod(kOldWood, {0, -0.5f, 0}, {0, 7, 0}, 0.14f, 0.1f, 5);
  kit.Repeated(2, {0, -0.6f, 0}).Box(kDarkWood, {0, 6.6f, 0}, {1.7f, 0.1f, 0.1f});
  // The same step as for the arms, so both stay together: an arm's top is at 6.65 m, where a piece
  // 0.16 high and centred on 6.73 begins.
  kit.Near().Mirrored().Repeated(2, {0, -0.6f, 0}).Box(kWhite, {0.72f, 6.73f, 0}, {0.08f, 0.16f, 0.08f});
});

const Design kTimber("TimberStack", [](const Site& site) {
  for (int course = 0; course < 3; ++course) {
    // Each course lies half a log further in and half a metre higher, in the hollows of the one
    // below: five logs from -1.2 to 1.2, four from -0.9 to 0.9, three from -0.6 to 0.6. A radius
    // of 0.31 against a spacing of 0.6 lets neighbours touch.
    const Vec3 first{-1.2f + 0.3f * course, 0.25f + 0.5f * course, 0};
    site.Outdoors()
        .Grain(0.1f)
        .Repeated(5 - course, {0.6f, 0, 0})
        .Rod(kPineBark, first - kForward * 3.0f, first + kForward * 3.0f, 0.31f, {}, 6);
  }
  site.Solid({0, 0.7f, 0}, {2.4f, 1.4f, 6});
});

const Design kHay("Haystack", [](const Site& site) {
  const Kit kit = site.Outdoors().Grain(0.08f);
  // Each section starts with the radius at which the one below ends, 1.7 and then 1, so the
  // outline has no steps.
  kit.Rod(kStraw, {0, -0.4f, 0}, {0, 1.7f, 0}, 1.5f, 1.7f, 8);
  kit.Rod(kStraw, {0, 1.7f, 0}, {0, 2.9f, 0}, 1.7f, 1, 8);
  kit.Rod(kStraw, {0, 2.9f, 0}, {0, 3.5f, 0}, 1, 0.1f, 8);
  kit.NotFar().Rod(kBark, {0, 3.3f, 0}, {0, 4.4f, 0}, 0.05f, {}, 4);
  site.Solid({0, 1.3f, 0}, {2.5f, 2.6f, 2.5f});
});

const Design kDump("Stores", [](const Site& site) {
  const Kit kit = site.Outdoors();
  designs::Crate(kit.At({-1.6f, 0, 0}).Repeated(2, {1.35f, 0, 0}), kPlank, {1.3f, 0.8f, 1.1f});
  // Rests on the two lower crates, which are 0.8 m high, and straddles the joint between them.
  designs::Crate(kit.At({-1, 0.8f, 0}, Vec3{0, 12, 0}), kFinnishGreen, {1.3f, 0.7f, 0.9f});
  designs::Barrel(kit.At({1, 0, -0.3f}).Repeated(2, {0.7f, 0, 0.4f}), kRust);
  site.Solid({-0.1f, 0.5f, 0}, {4.2f, 1, 1.1f});
});

const Design kRock("Boulder", [](const Site& site) {
  const Kit kit = site.Outdoors().Grain(0.1f);
  kit.At(kZero, Vec3{8, 0, -6}).Box(kStone, {0, 0.5f, 0}, {3.4f, 2.6f, 2.7f}, {.Top = {0.55f, 0.5f}, .Bevel = 0.3f});
  kit.NotFar().At({1.9f, 0, 0.8f}, Vec3{-10, 35, 9}).Box(kStone, kZero, {1.7f, 1.6f, 1.4f}, {.Top = {0.5f, 0.6f}});
  // Fits the large stone alone; the small one beside it lies mostly outside.
  site.Solid({0, 0.6f, 0}, {2.4f, 2.2f, 1.9f});
});

const Design kSnag("ShatteredPine", [](const Site& site) {
  const Kit& kit = site.Bare();
  kit.Rod(kCharred, {0, -0.8f, 0}, {0.2f, 3.4f, 0}, 0.3f, 0.2f, 5);
  // The splintered top starts where the trunk ends and with the same radius, so the two must be
  // moved together.
  kit.Rod(kCutWood, {0.2f, 3.4f, 0}, {0.4f, 4.5f, 0.1f}, 0.2f, 0.01f, 4);
  kit.NotFar().Rod(kCharred, {0.1f, 2.3f, 0}, {-1, 2.9f, 0.3f}, 0.07f, 0.02f, 3);
  site.Outdoors().NotFar().Rod(kBark, {0.5f, 0.7f, 0.3f}, {5.5f, -0.2f, 2}, 0.2f, 0.1f, 5);
});

// The design is a template argument, so each instance is a plain function with nothing to capture.
// That needs designs with static storage, as those above have.
template <const Design& kDesign>
void Raise(Object& root) {
  kDesign.Raise(root, tags::kStructure);
}

}  // namespace

namespace templates {

const Template kRailwayStation("RailwayStation", Raise<kStationHouse>);
const Template kWaterTower("WaterTower", Raise<kTower>);
const Template kTelegraphPole("TelegraphPole", Raise<kPole>);
const Template kTimberStack("TimberStack", Raise<kTimber>);
const Template kHaystack("Haystack", Raise<kHay>);
const Template kStores("Stores", Raise<kDump>);
const Template kBoulder("Boulder", Raise<kRock>);
const Template kShatteredPine("ShatteredPine", Raise<kSnag>);

}  // namespace templates
}  // namespace motti
