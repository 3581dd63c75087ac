/*
 * Draws the rails, the locomotives and their cars out of simple solids. Each Model pairs a name
 * with a lambda that draws on a Kit, whose chained calls place, repeat or mirror a shape and
 * choose how near the viewer it appears. Helpers draw what several models share: Underframe for
 * the cars, Chassis, Cab and Lantern for both locomotives, and Buffers for all of these. Heights
 * count from the top of the rails, and many sizes must agree with the colliders, axles and effects
 * placed in trains.cpp.
 */
#include "content/vehicles/train_models.h"

#include "content/models/markings.h"
#include "content/vehicles/vehicle_parts.h"

namespace motti::models {
namespace {

using namespace palette;

// The rails, the wheels and the posts of the buffer stop are centred this far to either side, so
// they line up as long as they share it.
constexpr float kHalfGauge = 0.76f;
constexpr Colour kBoiler = Colour::Hex(0x33373c);
constexpr Colour kBufferRed = Colour::Hex(0xa8322a);

// Facing +z, with the buffers' faces at `z`.
void Buffers(const Kit& kit, float z, Colour beam) {
  // The beam's front face comes at z - 0.43, while the shanks below start at z - 0.45, so they are
  // rooted 0.02 inside it and show no gap.
  kit.NotFar().Box(beam, {0, 1.05f, z - 0.5f}, {2.7f, 0.42f, 0.14f});
  kit.NotFar()
      .Mirrored()
      .At({0.88f, 1.05f, z})
      .LatheZ(kIron, {{0.08f, -0.45f}, {0.08f, -0.06f}, {0.22f, -0.05f}, {0, 0}}, 6);
}

void Underframe(const Kit& kit, float length) {
  // Ends half a unit short of the buffers' faces, which is where Buffers centres its beam. A
  // length of 8 gives a frame from -3.5 to 3.5.
  kit.Box(kTar, {0, 1.1f, 0}, {2.6f, 0.3f, length - 1});
  Buffers(kit.Mirrored(kForward), length / 2, kTar);
  // BuildCar puts the axles at the same 0.26 of the length, so change both together.
  kit.NotFar().Mirrored().Mirrored(kForward).Box(kIron, {0.95f, 0.68f, length * 0.26f}, {0.1f, 0.55f, 0.5f},
                                                 {.Top = {1, 2.4f}});
}

// Open at the back and by a doorway on either side.
void Cab(const Kit& kit, Colour colour, float window_foot) {
  // The window is the gap between the two calls of wall: a foot of 2.5 leaves 0.9 up to 3.4, and
  // the armoured cab's 2.7 leaves 0.7.
  const float window_top = kCabRoof - 0.35f;
  // From afar one solid block takes the place of the walls, posts and roof.
  kit.Far().Box(colour, {0, 2.5f, -3.2f}, {2.8f, 2.5f, 2});
  const Kit side = kit.NotFar().Mirrored();
  // Draws one band of the side wall and one of the front wall between two heights. The side band
  // stops 1.1 behind the cab's front, which leaves the doorway open.
  const auto wall = [&](float from_y, float to_y) {
    side.Box(colour, {1.38f, (from_y + to_y) / 2, kCabFront - 0.55f}, {0.06f, to_y - from_y, 1.1f});
    side.Box(colour, {0.7f, (from_y + to_y) / 2, kCabFront}, {1.4f, to_y - from_y, 0.06f});
  };
  wall(kFootplate, window_foot);
  wall(window_top, kCabRoof);
  // Here y is an offset along z from the cab's front. The posts at -1.1 and -2.1 frame the
  // doorway, and the one at x = 0.36 divides the front window.
  for (const Vec2& post : {Vec2{1.36f, 0}, Vec2{1.36f, -1.1f}, Vec2{1.36f, -2.1f}, Vec2{0.36f, 0}}) {
    side.Box(colour, {post.x, (kFootplate + kCabRoof) / 2, kCabFront + post.y}, {0.11f, kCabRoof - kFootplate, 0.11f});
  }
  kit.NotFar()
      .At(kUp * kCabRoof)
      .ExtrudeZ(colour.Shaded(0.75f), {{-1.5f, -0.05f}, {-0.8f, 0.22f}, {0.8f, 0.22f}, {1.5f, -0.05f}}, -4.5f,
                kCabFront + 0.15f);
}

// The firebox's back, with its door, gauges and regulator.
void Controls(const Kit& kit) {
  // Turned about, so that +z points back into the cab and larger z is nearer the driver.
  const Kit back = kit.Near().At({0, 0, kCabFront - 0.04f}, {0, 180, 0});
  back.Box(kBoiler, {0, 2, 0.1f}, {1.2f, 1.3f, 0.2f}, {.Top = {0.7f, 1}});
  back.Glowing().Disc(kEmber, {0, 1.8f, 0.21f}, 0.2f, 8);
  back.Mirrored().Disc(kBrass, {0.2f, 2.45f, 0.21f}, 0.11f, 8);
  // Lies 0.01 in front of the brass disc and is a little smaller, so the brass shows as a rim and
  // the two don't flicker through each other.
  back.Mirrored().Disc(kWhite, {0.2f, 2.45f, 0.22f}, 0.085f, 8);
  back.Beam(kBufferRed, {0, 2.25f, 0.24f}, {-0.6f, 2.45f, 0.3f}, {0.04f, 0.04f});
}

void Chassis(const Kit& kit, float front, Colour deck) {
  // The frame's back end, as a negative z: 0.4 - 4.8 = -4.4. The boxes below take their length and
  // middle from it, so a longer front moves their centre forward.
  const float rear = 0.4f - kLocomotiveRear;
  kit.Box(kTar, {0, 0.85f, (front - 0.5f + rear) / 2}, {1.3f, 0.8f, front - 0.5f - rear});
  // Centred half its thickness below kFootplate, so its top is exactly the floor on which the cab
  // and the colliders stand.
  kit.NotFar().Box(deck, {0, kFootplate - 0.04f, (front - 0.45f + rear) / 2}, {2.8f, 0.08f, front - 0.45f - rear});
  Buffers(kit, front, kBufferRed);
  Buffers(kit.Turned({0, 180, 0}), kLocomotiveRear, kBufferRed);
  kit.NotFar().Mirrored().Rod(kBoiler, {1.05f, 0.75f, 2.6f}, {1.05f, 0.75f, 3.5f}, 0.34f);
  // Two steps, at 0.4 and 0.85, under the cab's doorway.
  kit.Near().Mirrored().Repeated(2, kUp * 0.45f).Box(kIron, {1.35f, 0.4f, -3.8f}, {0.25f, 0.04f, 0.7f});
  // The snow plough.
  kit.Mirrored().Sheet(
      kBufferRed,
      {{0, 0.1f, front + 0.35f}, {1.3f, 0.1f, front - 0.45f}, {1.3f, 0.85f, front - 0.6f}, {0, 0.85f, front - 0.2f}});
  Controls(kit);
}

void Lantern(const Kit& kit, Vec3 at) {
  // The point given is the middle of the glass. The case reaches back from it, and the light sits
  // 0.01 ahead to stay clear of the case's end.
  kit.NotFar().Rod(kTar, at - kForward * 0.35f, at, 0.17f, 0.2f);
  kit.NotFar().Glowing().Disc(kLampLight, at + kForward * 0.01f, 0.16f, 8);
}

const Model kTenderBody("Tender", [](Kit& kit) {
  Underframe(kit, kTender.Length);
  kit.Tinted().Box(kPaint, {0, 1.95f, -0.15f}, {2.7f, 1.4f, 4.6f}, {.Bevel = 0.08f});
  kit.Near().Mirrored().Repeated(5, {0, 0, 0.9f}).Box(kTar, {1.28f, 3, -1.8f}, {0.06f, 0.8f, 0.06f});
  // It burns birch logs.
  for (int log = 0; log < 17; ++log) {
    // Nine logs lie in the lower layer and the other eight in the upper.
    const int layer = log / 9;
    // The upper layer is shifted by about half a spacing to rest in the hollows. Log 12 is in
    // layer 1 at place 3, so z = -1.6 + 1.23 + 0.2 = -0.17 and y = 3.17.
    const Vec3 at{0.1f * Wobble(log), 2.84f + 0.33f * static_cast<float>(layer),
                  -1.6f + 0.41f * static_cast<float>(log % 9) + 0.2f * static_cast<float>(layer)};
    kit.NotFar().Rod(log % 3 == 0 ? kLog : kBirchBark, at - kRight * 1.1f, at + kRight * 1.1f, 0.2f, {}, 6);
  }
});

const Model kBoxCarBody("BoxCar", [](Kit& kit) {
  Underframe(kit, kBoxCar.Length);
  kit.Far().Box(kRedOchre, {0, 2.4f, 0}, {2.7f, 2.3f, 7});
  // Six planks, each as high as the step between them, so they meet without gaps. They cover 1.25
  // to 3.53, nearly the height of the far block.
  kit.NotFar().Grain(0.08f).Repeated(6, kUp * 0.38f).Box(kRedOchre, {0, 1.44f, 0}, {2.7f, 0.38f, 7});
  kit.ExtrudeZ(kSteel, {{-1.48f, 3.5f}, {-0.8f, 3.8f}, {0.8f, 3.8f}, {1.48f, 3.5f}}, -3.65f, 3.65f);
  const Kit side = kit.NotFar().Mirrored();
  side.Box(kRedOchre.Shaded(0.75f), {1.38f, 2.3f, 0}, {0.08f, 2, 1.8f});
  side.Mirrored(kForward).Near().Beam(kTar, {1.37f, 1.3f, 3.4f}, {1.37f, 3.45f, 1}, {0.06f, 0.08f});
  side.Mirrored(kForward).Repeated(2, kForward * 2.45f).Box(kTar, {1.36f, 2.38f, 1}, {0.08f, 2.25f, 0.1f});
});

const Model kTimberCarBody("TimberCar", [](Kit& kit) {
  Underframe(kit, kTimberCar.Length);
  kit.Far().Box(kPineBark, {0, 1.9f, 0}, {2.3f, 1.3f, 6.6f});
  kit.NotFar().Mirrored().Repeated(4, {0, 0, 1.8f}).Box(kIron, {1.26f, 2, -2.7f}, {0.09f, 1.6f, 0.09f});
  for (int log = 0; log < 11; ++log) {
    // Layers of four, three and four logs: 0 to 3, 4 to 6 and 7 to 10.
    const int layer = log < 4 ? 0 : log < 7 ? 1 : 2;
    // The middle layer gets -1, 0 and 1, between the -1.5 to 1.5 of its neighbours. The remainder
    // by 7 makes log 7 start again at the left: log 8 gets 1 - 1.5 = -0.5.
    const float x = layer == 1 ? static_cast<float>(log - 5) : static_cast<float>(log % 7) - 1.5f;
    const Kit place = kit.NotFar().At({x * 0.6f, 1.54f + 0.5f * static_cast<float>(layer), 0.2f * Wobble(log)});
    place.Open().Rod(kPineBark, -kForward * 3.2f, kForward * 3.2f, 0.3f, {}, 7);
    // Closes the open rod with cut wood. Its radius and seven sides must match the rod's.
    place.Mirrored(kForward).Disc(kCutWood, kForward * 3.2f, 0.3f, 7);
  }
});

const Model kArmouredWagonBody("ArmouredWagon", [](Kit& kit) {
  Underframe(kit, kArmouredWagon.Length);
  kit.Tinted().ExtrudeZ(kPaint,
                        {{-1.42f, 0.8f}, {-1.42f, 2.4f}, {-0.85f, 3.1f}, {0.85f, 3.1f}, {1.42f, 2.4f}, {1.42f, 0.8f}},
                        -3.6f, 3.6f);
  // Turned so that z points out of the wall and x runs along the wagon, which is why the fittings
  // below are spread by their x.
  const Kit side = kit.Mirrored().At({1.42f, 2, 0}, {0, 90, 0});
  BallMount(side.Mirrored(), {2.4f, 0, 0});
  VisionSlit(side.Mirrored(), {1.3f, 0.1f, 0});
  Star(side.NotFar().At(kDown * 0.3f), kSovietRed, 0.45f);
  // Scaling comes last, so it enlarges the cupolas but not the distance of 4 between them.
  Cupola(kit.Repeated(2, kForward * 4.0f).At({0, 3.1f, -2}).Scaled(1.7f), kZero);
});

}  // namespace

// Being constexpr, these are ready before any code runs, so the bodies above can read their
// lengths though they are defined later.
constexpr CarLook kTender{&kTenderBody, 6, 3, true};
constexpr CarLook kBoxCar{&kBoxCarBody, 8, 3.7f};
constexpr CarLook kTimberCar{&kTimberCarBody, 8, 2.8f};
constexpr CarLook kArmouredWagon{&kArmouredWagonBody, 8.2f, 3.1f, true};

const Model kRailSection("RailSection", [](Kit& kit) {
  constexpr int kSleepers = 8;
  constexpr float kHalf = kRailSectionLength / 2;
  constexpr float kGap = kRailSectionLength / kSleepers;
  // A little too long, to close the gaps in a curve.
  kit.Open().ExtrudeZ(kStone.MixedWith(kSnow, 0.45f), {{-2.7f, -0.9f}, {-1.6f, -0.24f}, {1.6f, -0.24f}, {2.7f, -0.9f}},
                      -kHalf - 0.15f, kHalf + 0.15f);
  kit.Open().Mirrored().ExtrudeZ(
      kIron,
      {{kHalfGauge - 0.06f, -0.2f}, {kHalfGauge - 0.04f, 0}, {kHalfGauge + 0.04f, 0}, {kHalfGauge + 0.06f, -0.2f}},
      -kHalf - 0.03f, kHalf + 0.03f);
  // Starts half a gap in from the end: the sleepers run from -2.625 to 2.625, and the spacing of
  // 0.75 carries on into the next section.
  const Kit sleepers = kit.At({0, -0.16f, kGap / 2 - kHalf}).Repeated(kSleepers, kForward * kGap);
  sleepers.Near().Box(kDarkWood, kDown * 0.04f, {2.6f, 0.12f, 0.28f});
  // NotFar takes in the near view too, so without the condition this flat face would be drawn
  // along with the boxes.
  sleepers.NotFar()
      .If(!kit.IsNear())
      .Face(kDarkWood, {{-1.3f, 0, -0.14f}, {1.3f, 0, -0.14f}, {1.3f, 0, 0.14f}, {-1.3f, 0, 0.14f}}, kUp);
});

const Model kBufferStop("BufferStop", [](Kit& kit) {
  kit.Mirrored().Box(kDarkWood, {kHalfGauge, 0.55f, 0.1f}, {0.3f, 1.7f, 0.3f});
  kit.Mirrored().Beam(kDarkWood, {kHalfGauge, 1.15f, 0}, {kHalfGauge, -0.4f, -1.8f}, {0.25f, 0.25f});
  // Five stripes of 0.54 make 2.7. The remainder of -1 by 2 is -1 in C++, still not zero, so odd
  // stripes on the left are white as well.
  for (int stripe = -2; stripe <= 2; ++stripe) {
    kit.Box(stripe % 2 == 0 ? kBufferRed : kWhite, {0.54f * static_cast<float>(stripe), 1.05f, 0.36f},
            {0.54f, 0.4f, 0.26f});
  }
});

const Model kLocomotive("Locomotive", [](Kit& kit) {
  Chassis(kit, kLocomotiveFront, kTar);
  const Kit boiler = kit.At(kUp * 2.15f);
  boiler.LatheZ(kBoiler, {{0.72f, kCabFront}, {0.72f, 2.3f}, {0.77f, 2.3f}, {0.77f, 3.6f}, {0.5f, 3.75f}, {0, 3.85f}},
                12);
  // The bands stand 0.015 proud of the boiler's 0.72.
  boiler.Near().Open().Repeated(4, kForward * 1.1f).Rod(kBrass, kForward * -1.6f, kForward * -1.53f, 0.735f, {}, 12);
  kit.NotFar().Box(kBoiler, {0, 1.5f, 2.95f}, {1.1f, 0.5f, 1.1f});
  // The funnel has a spark arrester.
  kit.At(kFunnelTop)
      .Lathe(kTar, {{0.24f, -1.55f}, {0.22f, -0.95f}, {0.6f, -0.35f}, {0.36f, 0}, {0.3f, -0.1f}, {0, -0.1f}});
  kit.NotFar().At({0, 2.8f, 1.2f}).Lathe(kBrass, {{0.36f, 0}, {0.34f, 0.45f}, {0.2f, 0.62f}, {0, 0.66f}}, 8);
  kit.NotFar().At({0, 2.8f, -0.3f}).Lathe(kBoiler, {{0.32f, 0}, {0.3f, 0.35f}, {0, 0.5f}}, 8);
  kit.Near().Mirrored().Pipe(kBrightSteel, {{0.8f, 2.45f, kCabFront}, {0.82f, 2.45f, 3.3f}, {1.2f, kFootplate, 4}},
                             0.02f, 4);
  Lantern(kit, {0, 3.1f, 3.75f});
  Lantern(kit.Mirrored(), {1, 1.58f, 4.35f});
  // Only the cab is drawn with the tinted kit, so the rest keeps its own colours under a livery.
  Cab(kit.Tinted(), kPaint, 2.5f);
});

const Model kArmouredLocomotive("ArmouredLocomotive", [](Kit& kit) {
  const Kit paint = kit.Tinted();
  Chassis(kit, kGunDeckFront, kIron);
  // Starts 0.01 ahead of the cab wall's front face, so the two don't coincide, and ends at 2.4 to
  // leave the deck free for the gun.
  paint.ExtrudeZ(
      kPaint,
      {{-1.36f, kFootplate}, {-1.36f, 2.1f}, {-0.55f, 2.85f}, {0.55f, 2.85f}, {1.36f, 2.1f}, {1.36f, kFootplate}},
      kCabFront + 0.04f, 2.4f);
  paint.NotFar().Mirrored().Repeated(7, kForward * 1.4f).Box(kPaintShade, {1.42f, 1, -2.5f}, {0.05f, 0.75f, 1.35f});
  paint.At({0, 2.8f, 1.6f}).Lathe(kPaintShade, {{0.42f, 0}, {0.34f, 0.75f}, {0.26f, 0.65f}, {0, 0.65f}}, 8);
  paint.NotFar().Box(kPaintShade, {0, 3, 0}, {0.7f, 0.4f, 1.3f}, {.Top = {0.7f, 0.8f}});
  Star(kit.NotFar().Mirrored().At({1.36f, 1.74f, 0}, {0, 90, 0}), kSovietRed, 0.34f);
  Lantern(kit.Mirrored(), {1.15f, 1.55f, kGunDeckFront - 0.5f});
  Cab(paint, kPaint, 2.7f);
});

const Model kCouplingRods("CouplingRods", [](Kit& kit) {
  const Kit side = kit.NotFar().Mirrored();
  // Spans the four axles, with 0.1 to spare at each end. The origin is the rod's middle, which
  // DriversRig carries round.
  side.Box(kBrightSteel, {0.92f, 0, 0}, {0.05f, 0.11f, 3 * kDriverGap + 0.2f});
  side.Near().Repeated(4, kForward * kDriverGap).Wheel(kBrass, {0.93f, 0, -1.5f * kDriverGap}, 0.1f, 0.1f, 6);
});

const Model kRailWheels("RailWheels", [](Kit& kit) {
  const Kit wheel = kit.NotFar().Mirrored();
  // The radius is 1 because AddAxle scales the model to size.
  wheel.Open().Wheel(kSteel, {kHalfGauge, 0, 0}, 1, 0.14f);
  const Kit face = wheel.At({kHalfGauge + 0.07f, 0, 0}, {0, 90, 0});
  face.Disc(kSteel, kZero, 1);
  // Smaller than the steel disc behind it, which leaves a rim of 0.12. The black triangles lie
  // 0.01 further out and read as the gaps between spokes.
  face.Disc(kBufferRed, {0, 0, 0.01f}, 0.88f);
  face.Near()
      .Around(8, kForward)
      .Face(kBlack, {{0, 0.25f, 0.02f}, {0.2f, 0.74f, 0.02f}, {-0.2f, 0.74f, 0.02f}}, kForward);
});

}  // namespace motti::models
