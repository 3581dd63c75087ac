/*
 * The building blocks the gun models share: wheels, trails, shields, breeches and sights. A
 * function draws into the kit it is given, so the caller's position, tilt and mirroring carry
 * over, and many pieces choose for themselves at which distance they show. Dimensions are in
 * metres, with z along the barrel and x across it.
 */
#include "content/artillery/gun_parts.h"

#include "content/models/palette.h"

namespace motti::gun_parts {
namespace {

using namespace palette;

// About z.
void Ring(const Kit& kit, Colour colour, float radius, float depth, float width, int sides) {
  // The outline returns to its first point to close the ring; without that the inner face would be
  // missing.
  const float inner = radius - depth;
  const float z = width / 2;
  kit.Open().LatheZ(colour, {{inner, -z}, {radius, -z}, {radius, z}, {inner, z}, {inner, -z}}, sides);
}

// Reaches about 12 cm below its origin, so a spade placed at ground level looks dug in.
void Spade(const Kit& kit, float width) {
  kit.NotFar().Turned({-25, 0, 0}).Box(kIron, kUp * 0.08f, {width, 0.42f, 0.04f});
}

}  // namespace

// Rim and spokes are made about z, and the quarter turn lays that axis along the axle.
void SpokedWheels(const Kit& kit, Colour wood, float half_track, float radius) {
  const Kit wheel = kit.Mirrored().At(kRight * half_track, {0, 90, 0});
  Ring(wheel.NotFar(), kDarkWood, radius, radius * 0.14f, radius * 0.13f, 14);
  // A beam crosses the whole wheel, so five make ten spokes. The count must stay odd: with four,
  // opposite beams would coincide and leave four spokes.
  wheel.NotFar()
      .Open()
      .Around(kit.ByDetail(5, 3, 1), kForward)
      .Beam(wood, kRight * -radius * 0.9f, kRight * radius * 0.9f, Vec2(radius * 0.07f));
  wheel.Near().Rod(kIron, kForward * radius * -0.1f, kForward * radius * 0.2f, radius * 0.17f, radius * 0.1f, 6);
  // Far off, rim and spokes blend into one round wheel.
  kit.Mirrored().Far().Wheel(wood.MixedWith(kDarkWood, 0.6f), kRight * half_track, radius, 0.08f, 15);
}

// The layers grow wider towards the hub, or the tyre would hide them: the painted disc stands out
// 1 cm on either side and the hub 7 cm.
void DiscWheels(const Kit& kit, Colour paint, float half_track, float radius, float width) {
  const Kit wheel = kit.Mirrored().At(kRight * half_track);
  wheel.Wheel(kRubber, kZero, radius, width, 15);
  wheel.NotFar().Wheel(paint, kZero, radius * 0.8f, width + 0.02f, 10);
  wheel.Near().Wheel(kIron, kZero, radius * 0.2f, width + 0.14f, 6);
  // Six dark discs, 3 mm outside the painted face, which lies at width / 2 + 0.01.
  wheel.Near()
      .Around(6, kRight)
      .At({width / 2 + 0.013f, radius * 0.52f, 0}, {0, 90, 0})
      .Disc(kTar, kZero, radius * 0.14f, 5);
}

void Axle(const Kit& kit, float half_track, float height) {
  kit.NotFar().Wheel(kIron, kUp * height, 0.06f, 2 * half_track, 5);
}

// The trail falls from the given height to 0.12 at its end and narrows to half its width there.
void BoxTrail(const Kit& kit, Colour paint, float height, float length, float width) {
  kit.Beam(paint, {0, height, 0.2f}, {0, 0.12f, -length}, {width, 0.24f}, Vec2{width * 0.5f, 0.16f});
  Spade(kit.At(kForward * -length), width + 0.15f);
  kit.Near().Rod(kLog, {0, 0.22f, 0.2f - length}, {0, 0.6f, -0.5f - length}, 0.025f, {}, 4);
}

// The end's x is the distance to the side and its y the distance behind. The crosspiece at the top
// joins the legs, which start 0.3 from the middle.
void SplitTrail(const Kit& kit, Colour paint, float height, Vec2 end, float thickness) {
  kit.Mirrored().Beam(paint, {0.3f, height, 0}, {end.x, 0.1f, -end.y}, Vec2(thickness));
  Spade(kit.Mirrored().At({end.x, 0, -end.y}, {0, -20, 0}), thickness * 3);
  kit.NotFar().Box(paint, kUp * height, {0.85f, 0.2f, 0.4f});
}

void Outriggers(const Kit& kit, Colour paint, float reach) {
  const Kit arm = kit.Around(4);
  arm.Beam(paint, kUp * 0.32f, {0, 0.26f, reach}, {0.3f, 0.22f}, Vec2{0.14f, 0.12f});
  // The jack's foot starts 5 cm below the ground, so it still touches on slightly uneven snow.
  arm.NotFar().Rod(kIron, {0, -0.05f, reach - 0.1f}, {0, 0.45f, reach - 0.1f}, 0.16f, 0.02f, 5);
}

// The plates rise 0.1 above the trunnion. Half the gap must exceed the barrel's half width, breech
// included, or the barrel cuts through them.
void Cheeks(const Kit& kit, Colour paint, float bottom, float trunnion, float half_gap) {
  const float top = trunnion + 0.1f;
  kit.Mirrored().NotFar().ExtrudeX(paint, {{-0.5f, bottom}, {0.25f, bottom}, {0.12f, top}, {-0.15f, top}}, half_gap,
                                   half_gap + 0.05f);
  // On the left, 7 cm clear of the cheek's outer face.
  HandWheel(kit.At({-half_gap - 0.12f, trunnion - 0.15f, -0.35f}), 0.14f);
}

// The edge is the right half's outer side, from the foot up, and must not be empty. The slot's
// side is added to it: an edge ending at {0.52, 1.08} with a half slot of 0.13 gains {0.13, 1.08}
// and {0.13, 0}. Mirroring makes the other half, and the sill closes the slot from below; zero
// leaves it open throughout.
void Shield(const Kit& kit, Colour paint, const Outline& edge, float half_slot, float sill) {
  constexpr float kHalfThickness = 0.015f;
  Outline half = edge;
  half.insert(half.end(), {{half_slot, edge.back().y}, {half_slot, 0}});
  kit.Mirrored().ExtrudeZ(paint, half, -kHalfThickness, kHalfThickness);
  if (sill > 0) kit.NotFar().Box(paint, kUp * sill / 2.0f, {2 * half_slot, sill, 2 * kHalfThickness});
}

void HandWheel(const Kit& kit, float radius) {
  const Kit wheel = kit.Near().Turned({0, 90, 0});
  Ring(wheel, kSteel, radius, 0.025f, 0.025f, 7);
  wheel.Open().Beam(kSteel, kRight * -radius * 0.9f, kRight * radius * 0.9f, {0.02f, 0.02f});
}

void Seat(const Kit& kit) {
  kit.Near().Open().Rod(kIron, kZero, kUp * 0.3f, 0.03f, {}, 4);
  kit.NotFar().Box(kLeather, kUp * 0.32f, {0.32f, 0.04f, 0.3f});
  kit.Near().Box(kLeather, {0, 0.5f, -0.17f}, {0.3f, 0.18f, 0.03f});
}

// The length counts from the trunnion, and the tube also runs 0.5 behind it. Near by, a collar
// ends 1 cm past the muzzle, so the black bore sits 3 mm beyond the collar.
void Tube(const Kit& kit, Colour paint, float length, float radius, float muzzle_radius) {
  kit.Rod(paint, kForward * -0.5f, kForward * length, radius, muzzle_radius);
  kit.Near().Rod(paint, kForward * (length - 0.08f), kForward * (length + 0.01f), muzzle_radius * 1.18f);
  kit.Near().Disc(kBlack, kForward * (length + 0.013f), muzzle_radius * 0.75f, 8);
}

void Breech(const Kit& kit, float z, float size) {
  kit.NotFar().Box(kGunMetal, kForward * z, {size, size, size * 1.2f}, {.Bevel = size * 0.12f});
  // In the turned kit, forward is backward. For z = -0.55 and size 0.2 the distance is 0.12 + 0.55
  // + 0.003, which puts the disc 3 mm behind the block's rear face at -0.67.
  kit.Near().Turned({0, 180, 0}).Disc(kSteel, kForward * (size * 0.6f - z + 0.003f), size * 0.3f, 8);
  kit.Near().Rod(kBrightSteel, {size / 2, 0, z}, {size / 2 + 0.1f, 0.14f, z - 0.1f}, 0.014f, {}, 4);
}

void RingSight(const Kit& kit, Vec3 centre) {
  const Kit sight = kit.Near().At(centre);
  for (const float radius : {0.07f, 0.17f}) Ring(sight, kBlack, radius, 0.005f, 0.004f, 14);
  // The hairs start 0.02 from the middle, which leaves the point of aim open.
  sight.Open().Around(4, kForward).Beam(kBlack, kRight * 0.02f, kRight * 0.17f, {0.004f, 0.004f});
  // The bracket drops from the outer ring to the height of the barrel's axis and then crosses to
  // it. From {-0.45, 0.4, 0.3} it runs through {-0.45, 0.23, 0.3} and {-0.45, 0, 0.3} to {0, 0,
  // 0.3}.
  kit.Near().Pipe(kGunMetal, {centre - kUp * 0.17f, AtHeight(centre, 0), kForward * centre.z}, 0.012f, 4);
}

}  // namespace motti::gun_parts
