// Tents and the field kitchen.
#include "content/buildings/designs.h"
#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti::designs {

using namespace palette;

namespace {

constexpr Colour kFinnishCanvas = Colour::Hex(0x7f8874);
constexpr Colour kSovietCanvas = Colour::Hex(0x94855a);

Colour CanvasOf(Side side) { return BySide(side, kFinnishCanvas, kSovietCanvas); }

// The Finns' tent is round, with a stovepipe for its pole, and the Soviets' square. It opens towards +z.
void Tent(const Site& site, Side side) {
  constexpr float kRadius = 2.3f;
  constexpr float kWall = 1;
  constexpr float kPeak = 2.9f;
  const int sides = BySide(side, 8, 4);
  // Corners lie farther out than the middles of the sides. Dividing by the cosine puts the middles
  // at kRadius for both shapes: the corners come to 2.3 / cos(22.5°) = 2.49 with eight sides and
  // 2.3 / cos(45°) = 3.25 with four. The entrance can therefore stand at the same z for both.
  const float corner = kRadius / std::cos(kPi / sides);
  const auto ring = [&](float radius, float y) {
    Points points;
    // The half step turns a flat side, not a corner, towards +z, where the entrance is. Four sides
    // give corners at 45, 135, 225 and 315 degrees.
    for (int i = 0; i < sides; ++i) points.push_back(Rotate(FromHeading(360 * (i + 0.5f) / sides), {0, y, radius}));
    return points;
  };
  const Colour canvas = CanvasOf(side);
  const Kit kit = site.Bare().Grain(0.07f);
  // The wall goes down to -1 so that no gap shows on sloping ground. The roof starts 0.06 below
  // its top and 6% wider, which makes the eaves overlap.
  kit.Loft(canvas.Shaded(0.85f), {ring(corner * 1.06f, -1), ring(corner, kWall)});
  kit.Loft(canvas, {ring(corner * 1.06f, kWall - 0.06f), ring(corner * 0.45f, 2.05f), {{0, kPeak, 0}}});
  // These rings are a little higher than the roof's, or wider, so that the snow doesn't coincide
  // with the canvas. It stops at 2.34, short of the peak.
  kit.If(site.IsWinter())
      .Loft(kSnow, {ring(corner * 1.02f, kWall + 0.05f), ring(corner * 0.47f, 2.1f), ring(corner * 0.3f, 2.34f)});
  kit.NotFar().Rod(BySide(side, kTar, kLog), {0, 2.6f, 0}, {0, 3.5f, 0}, 0.07f, {}, 5);

  // The porch reaches 0.35 beyond the wall. The black face that passes for the opening lies
  // another 0.02 ahead, clear of the canvas.
  kit.NotFar().ExtrudeZ(canvas, {{-0.95f, -1}, {0.95f, -1}, {0.7f, 1.1f}, {0, 1.8f}, {-0.7f, 1.1f}}, 1,
                        kRadius + 0.35f);
  kit.NotFar().Face(
      kBlack, {{-0.5f, -0.5f, kRadius + 0.37f}, {0.5f, -0.5f, kRadius + 0.37f}, {0, 1.55f, kRadius + 0.37f}}, kForward);
  // The turn by half a step, 22.5 or 45 degrees, undoes the offset in `ring` and brings each rope
  // to a corner.
  kit.Near()
      .Open()
      .Turned({0, 180.0f / sides, 0})
      .Around(sides)
      .Rod(kRope, {0, kWall, corner}, {0, -0.3f, corner + 1.3f}, 0.015f, {}, 3);

  // A hull is convex and can't have a hollow, so the whole tent is solid and its entrance is only
  // for show.
  Points solid = ring(corner, -0.5f);
  for (const Vec3& point : ring(corner, kWall)) solid.push_back(point);
  solid.emplace_back(0, kPeak, 0);
  site.SolidHull(solid);
}

void Pennant(const Kit& kit, Side side) {
  kit.NotFar().Rod(kPlank, {0, -1, 0}, {0, 3.6f, 0}, 0.04f, {}, 5);
  models::FlagCloth(kit.NotFar().At({0, 3.55f, 0}, Vec3{0, 60, 0}), side, 1);
}

// The tents mirror each other in place, at -5.4 and 5.4, and in heading, at 110 and 360 - 110 =
// 250. Move or turn them together.
void Camp(const Site& site, Side side) {
  Tent(site.At({-5.4f, 0, 2}, 110), side);
  Tent(site.At({5.4f, 0, 2}, 250), side);
  const Kit kit = site.Outdoors();
  kit.NotFar().Rod(kBark, {-1.2f, 0.15f, 3.4f}, {1.1f, 0.15f, 3.6f}, 0.22f, {}, 6);
  Crate(kit.At({1.9f, 0, 5}, Vec3{0, 20, 0}), BySide(side, kFinnishGreen, kSovietGreen));
  Woodpile(kit.Near().At({-2, 0, 5.2f}), 2);
  Pennant(site.Bare().At({0, 0, 5.4f}), side);
}

// The origin is at the open front, and the tent runs back from there to z = kLength.
void OfficersTent(const Site& site, Side side) {
  constexpr float kLength = 4.2f;
  const Colour canvas = CanvasOf(side);
  const Kit kit = site.Bare().Grain(0.06f);
  kit.Mirrored().ExtrudeZ(canvas.Shaded(0.85f), {{2.05f, -1}, {2.1f, -1}, {1.95f, 1.7f}, {1.9f, 1.7f}}, 0, kLength);
  // The roof overhangs the front by 0.5, the back by 0.15 and the side walls by 0.05.
  site.Outdoors().Mirrored().ExtrudeZ(canvas, {{2.15f, 1.55f}, {2.15f, 1.65f}, {0, 3}, {0, 2.9f}}, -0.5f,
                                      kLength + 0.15f);
  kit.Sheet(
      canvas,
      {{-2.05f, -1, kLength}, {2.05f, -1, kLength}, {1.9f, 1.7f, kLength}, {0, 2.9f, kLength}, {-1.9f, 1.7f, kLength}});
  // The flaps are tied back.
  kit.Mirrored().Sheet(canvas.Shaded(1.1f),
                       {{0, 2.9f, 0}, {1.9f, 1.7f, 0}, {2.05f, -1, 0}, {1.55f, -1, 0}, {1.35f, 1.1f, 0}});
  // Three ropes on either side, at z = 0, 2.1 and 4.2.
  kit.Near()
      .Open()
      .Mirrored()
      .Repeated(3, {0, 0, kLength / 2})
      .Rod(kRope, {2.1f, 1.6f, 0}, {3.6f, -0.3f, 0}, 0.015f, {}, 3);
  // Separate slabs for the two sides and the back, not a hull, keep the inside hollow and the
  // front open to walk in.
  for (const float x : {-2.0f, 2.0f}) site.Solid({x, 0.6f, kLength / 2}, {0.2f, 2.4f, kLength});
  site.Solid({0, 1, kLength}, {4, 3.2f, 0.2f});

  const Kit table = site.Bare().NotFar().At({0, 0, 2.9f});
  table.Box(kPlank, {0, 0.85f, 0}, {1.7f, 0.06f, 0.95f});
  // The legs run from -0.625 to 0.825, into the ground and just past the underside of the top at
  // 0.82.
  table.Mirrored().Box(kDarkWood, {0.7f, 0.1f, 0}, {0.07f, 1.45f, 0.75f});
  table.Near().Box(kPlaster, {-0.1f, 0.89f, 0}, {1, 0.01f, 0.7f});
  table.Near().Glowing().Rod(kLampLight, {0.62f, 0.88f, 0.2f}, {0.62f, 1.12f, 0.2f}, 0.07f, {}, 6);
  Crate(table.At({-1.35f, 0, -1}, Vec3{0, 90, 0}), kLeather);
  Pennant(site.Bare().At({2.7f, 0, -0.6f}), side);
}

}  // namespace

const Design kFinnishCamp("FinnishCamp", [](const Site& site) { Camp(site, Side::kFinnish); });
const Design kSovietCamp("SovietCamp", [](const Site& site) { Camp(site, Side::kSoviet); });
const Design kFinnishOfficersTent("FinnishOfficersTent", [](const Site& site) { OfficersTent(site, Side::kFinnish); });
const Design kSovietOfficersTent("SovietOfficersTent", [](const Site& site) { OfficersTent(site, Side::kSoviet); });

const Design kFieldKitchen("FieldKitchen", [](const Site& site) {
  const Kit& kit = site.Bare();
  kit.Box(kFinnishGreen, {0, 0.95f, 0.2f}, {1.2f, 0.7f, 1.6f}, {.Bevel = 0.06f});
  kit.Lathe(kSteel, {{0.5f, 1.3f}, {0.5f, 1.45f}, {0.3f, 1.58f}, {0.06f, 1.6f}, {0.06f, 1.68f}}, 10);
  // The pipe's foot is derived from its top, so pipe and cap both follow when kKitchenFlueTop
  // moves.
  kit.Rod(kTar, AtHeight(kKitchenFlueTop, 1.3f), kKitchenFlueTop, 0.08f, {}, 6);
  kit.NotFar().At(kKitchenFlueTop).Lathe(kTar, {{0.18f, 0.04f}, {0, 0.18f}}, 6);
  kit.NotFar().Glowing().Box(kEmber, {0, 0.82f, -0.6f}, {0.4f, 0.2f, 0.04f});

  const Kit wheel = kit.Mirrored().At({0.74f, 0.6f, 0.2f});
  // Ten pieces close the rim: at an outer radius of 0.6 each has to be 2 * 0.6 * tan(18°) = 0.39
  // long.
  wheel.Near().Around(10, kRight).Box(kDarkWood, {0, 0.56f, 0}, {0.08f, 0.08f, 0.39f});
  // Each bar passes through the hub and makes two spokes. Five of them, 72 degrees apart, give ten
  // spokes at even steps of 36; an even number of bars would fall on one another.
  wheel.Near().Around(5, kRight).Box(kLog, kZero, {0.04f, 1.08f, 0.05f});
  // Near by, the rim and spokes are drawn, so this is only the hub. Farther off they are left out,
  // and a disc of the full radius stands for the wheel.
  wheel.Wheel(kDarkWood, kZero, kit.IsNear() ? 0.12f : 0.6f, 0.14f, 8);
  kit.NotFar().Beam(kLog, {0, 0.65f, 0.9f}, {0, 0.05f, 2.7f}, {0.1f, 0.1f});
  kit.Near().At({1.3f, 0, -0.6f}).Lathe(kBrightSteel, {{0.19f, 0}, {0.19f, 0.42f}, {0.1f, 0.54f}, {0.11f, 0.64f}}, 7);
  Woodpile(site.Outdoors().Near().At({-1.45f, 0, 0}).Scaled(0.6f), 2);
  site.Solid({0, 0.7f, 0.2f}, {1.5f, 1.5f, 1.6f});
});

}  // namespace motti::designs
