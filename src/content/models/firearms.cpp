/*
 * Draws the guns and their loose parts out of rods, plates, boxes and lathed shapes. The bore is
 * the z axis with the muzzle forward and y up, and the shared helpers measure along it or from it.
 * A Model pairs a name with a builder that gets a Kit; builders hand the kit to the helpers, often
 * narrowed by Near() or NotFar(), so that coarser builds drop small parts and keep the outline.
 * Magazines, the bolt, the bayonet and the warhead are models of their own in their gun's
 * coordinates, so they fit when laid over it without an offset.
 */
#include "content/models/firearms.h"

#include "content/models/palette.h"
#include "platform/render/kit.h"

namespace motti::models {
namespace {

using namespace palette;

constexpr Colour kWornMetal = kGunMetal.MixedWith(kSteel, 0.35f);
constexpr Colour kBakelite = kDarkWood.MixedWith(kRust, 0.3f);

// Along the bore, or parallel to it at height y.
void Tube(const Kit& kit, Colour colour, float from, float to, float radius, float y = 0) {
  // Eight sides close up and four elsewhere. The empty argument is the end radius, which then
  // equals the first.
  kit.Rod(colour, {0, y, from}, {0, y, to}, radius, {}, kit.IsNear() ? 8 : 4);
}

// The outline is given as pairs of z and y, seen from the side, and the plate is centred on the
// bore. The lathed shapes below take their radius first and z second, so the two kinds of list are
// not interchangeable.
void Plate(const Kit& kit, Colour colour, const Outline& side, float width, float bevel = 0) {
  kit.ExtrudeX(colour, side, -width / 2, width / 2, bevel);
}

// `y` is the underside of the gun at the trigger. The guard hangs from there to 0.034 below it,
// around z = 0, which is why the guns are laid out about that point.
void Trigger(const Kit& kit, float y) {
  const Kit guard = kit.Near().At({0, y, 0});
  guard.Open().Pipe(kGunMetal, {{0, 0, 0.04f}, {0, -0.028f, 0.03f}, {0, -0.034f, -0.01f}, {0, -0.005f, -0.035f}},
                    0.004f, 4);
  guard.Beam(kSteel, kZero, {0, -0.022f, 0.006f}, {0.005f, 0.005f});
}

// A notch and a post whose tops lie `height` above the bore.
void Sights(const Kit& kit, float rear, float front, float height) {
  const Kit near = kit.Near();
  // With a height of 0.042 the base runs from the bore up to 0.031. The two ears of the notch
  // start at 0.0295, so they sink a little into the base and leave no gap.
  near.Box(kGunMetal, {0, (height - 0.011f) / 2, rear + 0.02f}, {0.02f, height - 0.011f, 0.05f});
  near.Mirrored().Box(kGunMetal, {0.0085f, height - 0.007f, rear}, {0.008f, 0.011f, 0.004f},
                      {.Top = {0.5f, 1}, .Shift = {0.002f, 0}});
  near.Box(kBlack, {0, height / 2, front}, {0.012f, height, 0.014f}, {.Top = {0.35f, 0.5f}});
}

// The wooden butt and wrist, running on into a fore-end that ends at `front`.
void Stock(const Kit& kit, Colour wood, float front) {
  // Eleven points close up and six elsewhere. The butt is the same for each gun that calls this;
  // just the fore-end moves. `front` has to lie ahead of 0, or the outline would fold back over
  // the wrist.
  const Outline side = kit.IsNear() ? Outline{{-0.34f, -0.04f},  {-0.34f, -0.16f}, {-0.15f, -0.1f},  {-0.07f, -0.066f},
                                              {0, -0.05f},       {front, -0.028f}, {front, -0.002f}, {-0.03f, -0.004f},
                                              {-0.09f, -0.028f}, {-0.13f, -0.04f}, {-0.16f, -0.03f}}
                                    : Outline{{-0.34f, -0.03f}, {-0.34f, -0.16f}, {-0.06f, -0.06f},
                                              {front, -0.03f},  {front, 0},       {-0.05f, -0.01f}};
  Plate(kit.Grain(0.05f), wood, side, 0.042f, 0.009f);
  // The butt plate spans z from -0.345 to -0.339 and so closes over the end of the wood at -0.34.
  kit.Near().Box(kGunMetal, {0, -0.1f, -0.342f}, {0.036f, 0.118f, 0.006f});
}

// Grip and trigger hang from the same `y`, so they move together. To shift both along the gun,
// pass a kit that is already moved, as the pistols do.
void PistolGrip(const Kit& kit, Colour colour, float y) {
  Plate(kit.NotFar().At({0, y, 0}), colour, {{-0.025f, 0}, {-0.07f, 0}, {-0.105f, -0.105f}, {-0.058f, -0.112f}}, 0.03f,
        0.006f);
  Trigger(kit, y);
}

// A barrel jacket with rows of cooling slots.
void Jacket(const Kit& kit, float from, float to, float radius, int slots) {
  Tube(kit, kGunMetal, from, to, radius);
  // Leaves 0.03 of the jacket free of slots, and needs at least one slot. From 0.2 to 0.5 with
  // four slots the pitch is 0.0675; the first slot starts at 0.225 and the last ends near 0.471.
  const float pitch = (to - from - 0.03f) / slots;
  // The flat side of an eight-sided tube lies at about 0.924 of its radius. This holds the slots
  // just outside it: a radius of 0.018 gives 0.0173 against 0.0166. Any lower and the tube would
  // cover them.
  const float out = radius * 0.93f + 0.0006f;
  const float half = radius * 0.24f;
  // The slots are black faces laid on the tube, not holes, in four rows round the bore. Without
  // near detail the jacket is a plain tube.
  kit.Near()
      .Around(4, kForward)
      .Repeated(slots, {0, 0, pitch})
      .At({0, out, from + 0.025f})
      .Face(kBlack, {{-half, 0, 0}, {half, 0, 0}, {half, 0, pitch * 0.65f}, {-half, 0, pitch * 0.65f}}, kUp);
}

// The feet stand 0.15 to either side and kBipodHeight below the bore, so a gun held at that height
// rests on them.
void Bipod(const Kit& kit, float z) {
  const Kit leg = kit.NotFar().Mirrored();
  leg.Open().Rod(kGunMetal, {0.01f, -0.01f, z}, {0.15f, -kBipodHeight, z + 0.04f}, 0.008f, {}, 4);
  leg.Near().Box(kGunMetal, {0.15f, -kBipodHeight, z + 0.04f}, {0.04f, 0.008f, 0.05f});
}

// `z` is the hinge at the front; the legs lie back from it by 0.27 under the barrel.
void FoldedBipod(const Kit& kit, float z) {
  kit.Near().Mirrored().Rod(kWornMetal, {0.014f, -0.026f, z}, {0.022f, -0.036f, z - 0.27f}, 0.005f, {}, 4);
}

// Shared by the plain and the sniper rifle, so a change here shows in both.
void Rifle(const Kit& kit) {
  Stock(kit, kGunStock, 0.78f);
  Tube(kit.Near(), kGunStock.Shaded(1.12f), 0.29f, 0.77f, 0.0165f, 0.001f);
  // Close up the barrel starts at 0.17, inside the receiver ring, and leaves the action open.
  // Elsewhere a thicker tube from 0 stands in for the ring and the other near parts that are
  // dropped.
  Tube(kit.NotFar(), kGunMetal, kit.IsNear() ? 0.17f : 0, 0.89f, kit.IsNear() ? 0.01f : 0.015f);
  const Kit near = kit.Near();
  Tube(near, kGunMetal, 0.11f, 0.18f, 0.017f);
  Tube(near, kGunMetal, -0.015f, 0.025f, 0.017f);
  // A dark floor for the open action between the two rings, from 0.025 to 0.115. kRifleBolt lies
  // over it.
  near.Box(kBlack, {0, 0, 0.07f}, {0.028f, 0.006f, 0.09f});
  near.Repeated(2, {0, 0, 0.27f}).Box(kWornMetal, {0, -0.01f, 0.43f}, {0.045f, 0.058f, 0.014f}, {.Top = {0.6f, 1}});
  Plate(kit.NotFar(), kGunMetal, {{0.04f, -0.04f}, {0.04f, -0.085f}, {0.13f, -0.07f}, {0.16f, -0.04f}}, 0.018f);
  Tube(near, kSteel, 0.78f, 0.87f, 0.003f, -0.018f);
  near.Open().Pipe(kLeather, {{0, -0.13f, -0.24f}, {0, -0.17f, -0.05f}, {0, -0.15f, 0.25f}, {0, -0.04f, 0.56f}}, 0.007f,
                   3);
  Trigger(kit, -0.05f);
  Sights(kit, 0.22f, 0.87f, 0.042f);
}

void SubmachineGunBody(const Kit& kit, Colour wood, float muzzle) {
  Stock(kit, wood, 0.08f);
  Tube(kit, kGunMetal, -0.06f, 0.2f, 0.02f);
  Jacket(kit, 0.2f, muzzle - 0.03f, 0.018f, 4);
  // The end is cut at a slant: the top reaches 0.01 past `muzzle` and the bottom stops 0.015 short
  // of it.
  Plate(kit.Near(), kWornMetal,
        {{muzzle - 0.035f, 0.017f}, {muzzle + 0.01f, 0.017f}, {muzzle - 0.015f, -0.017f}, {muzzle - 0.035f, -0.017f}},
        0.03f, 0.004f);
  kit.Near().Rod(kSteel, {0, 0, 0.07f}, {0.042f, 0, 0.07f}, 0.006f, {}, 6);
  Trigger(kit, -0.05f);
  Sights(kit, 0.08f, muzzle - 0.04f, 0.042f);
}

void MuzzleBrake(const Kit& kit, float z) {
  kit.NotFar().Box(kGunMetal, {0, 0, z - 0.035f}, {0.06f, 0.036f, 0.07f}, {.Bevel = 0.008f});
}

void ShoulderPad(const Kit& kit, float z) {
  kit.NotFar().Box(kLeather, {0, -0.04f, z}, {0.045f, 0.14f, 0.045f}, {.Bevel = 0.012f});
}

void CarryingHandle(const Kit& kit, float z) {
  kit.Near().Pipe(kBakelite, {{0, 0, z}, {0.03f, 0.06f, z}, {0.03f, 0.06f, z - 0.11f}}, 0.009f);
}

}  // namespace

const Model kRifle("Rifle", Rifle);

// The plain rifle with a telescope whose axis runs 0.06 above the bore. The scope ends at z =
// 0.17, short of the rear sight at 0.22.
const Model kSniperRifle("SniperRifle", [](Kit& kit) {
  Rifle(kit);
  kit.NotFar()
      .At({0, 0.06f, 0})
      .LatheZ(kGunMetal,
              {{0.02f, -0.06f}, {0.02f, -0.02f}, {0.014f, 0}, {0.014f, 0.12f}, {0.019f, 0.14f}, {0.019f, 0.17f}},
              kit.IsNear() ? 10 : 4);
  const Kit near = kit.Near();
  // Turned round to face the shooter, and set 0.001 behind the end of the scope so that the two
  // surfaces do not share a plane.
  near.At({0, 0.06f, -0.061f}, {0, 180, 0}).Glowing().Disc(kGlass, kZero, 0.016f, 10);
  near.Repeated(2, {0, 0, 0.08f}).Box(kWornMetal, {-0.008f, 0.03f, 0.015f}, {0.022f, 0.05f, 0.014f});
  near.Rod(kWornMetal, {0, 0.07f, 0.055f}, {0, 0.088f, 0.055f}, 0.01f);
});

// Drawn as it lies in the rifle with the action closed, and separate so that it can be moved on
// its own. It has near parts alone, so at coarser detail the model is empty.
const Model kRifleBolt("RifleBolt", [](Kit& kit) {
  const Kit near = kit.Near();
  Tube(near, kSteel, -0.04f, 0.12f, 0.0115f, 0.003f);
  near.At({0, 0.003f, 0})
      .LatheZ(kWornMetal, {{0.009f, -0.064f}, {0.014f, -0.058f}, {0.014f, -0.052f}, {0.006f, -0.04f}}, 8);
  near.Rod(kSteel, {0, 0.004f, 0.05f}, {0.055f, 0.002f, 0.05f}, 0.0045f, {}, 5);
  near.Ball(kSteel, {0.06f, 0.002f, 0.05f}, 0.011f, 6);
});

const Model kBayonet("Bayonet", [](Kit& kit) {
  Tube(kit.Near(), kWornMetal, 0.83f, 0.885f, 0.013f);
  kit.Near().Beam(kWornMetal, {0, 0, 0.86f}, {0.022f, 0, 0.89f}, {0.009f, 0.009f});
  // Runs 0.02 to the side of the bore, clear of the muzzle. The end radius of 0 draws the blade to
  // a point.
  kit.NotFar().Open().Rod(kBrightSteel, {0.02f, 0, 0.88f}, {0.02f, 0, 1.28f}, 0.009f, 0, 4);
});

// Built about its own foot and not in a gun's coordinates, so it has to be placed by whoever shows
// it. The five rounds lie from y = 0.005 to 0.053, within the height of the strip.
const Model kChargerClip("ChargerClip", [](Kit& kit) {
  kit.Box(kSteel, {0, 0.028f, 0}, {0.014f, 0.06f, 0.004f});
  kit.NotFar()
      .Repeated(5, {0, 0.012f, 0})
      .At({0, 0.005f, 0})
      .LatheZ(kBrass, {{0.006f, 0}, {0.0055f, 0.045f}, {0.004f, 0.052f}, {0, 0.076f}}, 6);
});

const Model kSuomi("Suomi", [](Kit& kit) { SubmachineGunBody(kit, kGunStock.MixedWith(kPlank, 0.4f), 0.53f); });

const Model kPpsh41("Ppsh41", [](Kit& kit) {
  SubmachineGunBody(kit, kGunStock.MixedWith(kRedOchre, 0.35f), 0.5f);
  kit.Near().Box(kGunMetal, {0, -0.004f, 0.1f}, {0.043f, 0.036f, 0.22f}, {.Bevel = 0.008f});
});

// The drum's centre lies 0.085 under the bore and its radius is 0.075, so its top at -0.01 tucks
// into the receiver tube, which reaches down to -0.02.
const Model kDrumMagazine("DrumMagazine", [](Kit& kit) {
  kit.NotFar().Rod(kWornMetal, {0, -0.085f, 0.1f}, {0, -0.085f, 0.145f}, 0.075f, {}, kit.IsNear() ? 14 : 10);
  // Longer than the drum by 0.006 at either end, so the hub shows on both faces.
  Tube(kit.Near(), kGunMetal, 0.094f, 0.151f, 0.022f, -0.085f);
});

const Model kMp40("Mp40", [](Kit& kit) {
  Tube(kit, kGunMetal, -0.08f, 0.26f, 0.019f);
  Tube(kit.NotFar(), kGunMetal, 0.26f, 0.47f, 0.009f);
  kit.NotFar().Box(kBakelite, {0, -0.024f, 0.04f}, {0.042f, 0.034f, 0.24f});
  PistolGrip(kit, kBakelite, -0.04f);
  kit.NotFar().Mirrored().Open().Rod(kWornMetal, {0.02f, -0.025f, -0.07f}, {0.012f, -0.05f, -0.34f}, 0.005f, {}, 4);
  const Kit near = kit.Near();
  near.Box(kWornMetal, {0, -0.085f, -0.34f}, {0.032f, 0.1f, 0.008f});
  // The housing for kBoxMagazine, centred on the same z = 0.2 and a little wider than it. Move one
  // and the other has to follow.
  near.Box(kGunMetal, {0, -0.04f, 0.2f}, {0.03f, 0.06f, 0.046f});
  Tube(near, kWornMetal, 0.26f, 0.285f, 0.016f);
  Plate(near, kGunMetal, {{0.29f, -0.008f}, {0.29f, -0.018f}, {0.42f, -0.018f}, {0.435f, -0.034f}, {0.44f, -0.008f}},
        0.008f);
  near.Rod(kSteel, {0, 0, 0.1f}, {-0.04f, 0, 0.1f}, 0.006f, {}, 6);
  Sights(kit, 0.04f, 0.45f, 0.042f);
});

// Reaches from y = -0.26 up to -0.02, so its upper end is hidden in the housing of the Mp40.
const Model kBoxMagazine("BoxMagazine", [](Kit& kit) {
  kit.NotFar().Box(kWornMetal, {0, -0.14f, 0.2f}, {0.022f, 0.24f, 0.036f});
});

const Model kDp27("Dp27", [](Kit& kit) {
  Plate(kit, kGunStock,
        {{-0.36f, -0.01f},
         {-0.36f, -0.14f},
         {-0.2f, -0.09f},
         {-0.12f, -0.1f},
         {-0.05f, -0.04f},
         {-0.05f, 0.01f},
         {-0.14f, -0.025f}},
        0.04f, 0.009f);
  kit.Box(kGunMetal, {0, -0.012f, 0.12f}, {0.042f, 0.056f, 0.36f}, {.Bevel = 0.008f});
  Jacket(kit, 0.3f, 0.64f, 0.021f, 5);
  kit.NotFar().LatheZ(kGunMetal, {{0.01f, 0.64f}, {0.01f, 0.8f}, {0.024f, 0.9f}}, kit.IsNear() ? 8 : 4);
  Tube(kit.Near(), kWornMetal, 0.3f, 0.68f, 0.009f, -0.032f);
  FoldedBipod(kit, 0.62f);
  Trigger(kit, -0.04f);
  // Higher than on the rifles, because the pan's top lies at 0.052 and would otherwise block the
  // line between the sights.
  Sights(kit, -0.02f, 0.62f, 0.07f);
});

// Lies flat on the receiver, centred at z = 0.19. Its radius of 0.132 takes it from 0.058 to
// 0.322, between the two sights.
const Model kPanMagazine("PanMagazine", [](Kit& kit) {
  const Kit pan = kit.NotFar().At({0, 0.02f, 0.19f});
  pan.Lathe(kWornMetal, {{0.132f, 0}, {0.132f, 0.022f}}, kit.IsNear() ? 18 : 12);
  pan.Near().Lathe(kGunMetal, {{0.04f, 0.02f}, {0.03f, 0.032f}}, 10);
  pan.Near().Around(6).Box(kGunMetal, {0, 0.023f, 0.08f}, {0.008f, 0.004f, 0.08f});
});

const Model kMg42("Mg42", [](Kit& kit) {
  Plate(kit, kBakelite,
        {{-0.36f, 0.025f},
         {-0.345f, -0.04f},
         {-0.36f, -0.11f},
         {-0.29f, -0.06f},
         {-0.17f, -0.03f},
         {-0.17f, 0.015f},
         {-0.29f, 0.005f}},
        0.04f, 0.009f);
  kit.Box(kGunMetal, {0, -0.005f, 0.05f}, {0.048f, 0.06f, 0.44f}, {.Bevel = 0.008f});
  kit.Near().Box(kWornMetal, {0, 0.032f, 0.11f}, {0.062f, 0.022f, 0.2f}, {.Bevel = 0.008f});
  Jacket(kit, 0.27f, 0.74f, 0.026f, 7);
  kit.NotFar().LatheZ(kWornMetal, {{0.02f, 0.74f}, {0.013f, 0.8f}, {0.022f, 0.85f}}, kit.IsNear() ? 8 : 4);
  PistolGrip(kit, kBakelite, -0.035f);
  FoldedBipod(kit, 0.7f);
  // The feed cover rises to 0.043, so the sights stand at 0.066 to clear it.
  Sights(kit, 0.26f, 0.72f, 0.066f);
});

// Hangs on the left of the gun. The rounds of the belt are set from the feed outwards: the first
// at x = -0.036 and the fourth at -0.075, above the drum.
const Model kBeltDrum("BeltDrum", [](Kit& kit) {
  kit.NotFar().Rod(kFinnishGreen, {-0.085f, -0.05f, 0.08f}, {-0.085f, -0.05f, 0.19f}, 0.065f, 0.055f, 10);
  kit.Near()
      .Repeated(4, {-0.013f, -0.002f, 0})
      .Rod(kBrass, {-0.036f, 0.026f, 0.09f}, {-0.036f, 0.026f, 0.17f}, 0.006f, 0.003f, 5);
});

const Model kRevolver("Revolver", [](Kit& kit) {
  Tube(kit.NotFar(), kGunMetal, 0.03f, 0.17f, 0.008f);
  // The cylinder turns about an axis 0.012 below the bore, so that a chamber near its top lines up
  // with the barrel.
  Tube(kit.NotFar(), kWornMetal, -0.005f, 0.04f, 0.02f, -0.012f);
  Plate(kit.Near(), kGunMetal,
        {{0.055f, 0.012f}, {0.055f, -0.036f}, {-0.045f, -0.04f}, {-0.04f, -0.012f}, {-0.015f, 0.012f}}, 0.015f, 0.003f);
  Plate(kit.NotFar(), kGunStock,
        {{-0.018f, -0.035f}, {-0.045f, -0.022f}, {-0.072f, -0.06f}, {-0.078f, -0.11f}, {-0.042f, -0.112f}}, 0.028f,
        0.007f);
  const Kit near = kit.Near();
  near.Beam(kSteel, {0, -0.005f, -0.022f}, {0, 0.012f, -0.048f}, {0.006f, 0.009f});
  Tube(near, kSteel, 0.055f, 0.11f, 0.004f, -0.014f);
  near.Box(kGunMetal, {0, 0.013f, 0.16f}, {0.003f, 0.014f, 0.012f}, {.Top = {1, 0.4f}});
  Trigger(kit.At({0, 0, 0.01f}), -0.035f);
});

const Model kPistol("Pistol", [](Kit& kit) {
  kit.NotFar().Box(kGunMetal, {0, -0.003f, 0.04f}, {0.024f, 0.032f, 0.19f}, {.Bevel = 0.006f});
  Tube(kit.Near(), kSteel, 0.13f, 0.14f, 0.006f);
  kit.Near().Box(kGunMetal, {0, 0.016f, 0.125f}, {0.003f, 0.008f, 0.008f});
  // The kit is moved first, so the grip and the trigger inside it both shift forward by 0.02.
  PistolGrip(kit.At({0, 0, 0.02f}), kBakelite, -0.016f);
});

const Model kFlarePistol("FlarePistol", [](Kit& kit) {
  kit.NotFar().LatheZ(kBrass, {{0.02f, -0.02f}, {0.02f, 0.04f}, {0.017f, 0.05f}, {0.017f, 0.15f}, {0.02f, 0.16f}}, 10);
  // The dark mouth sits 0.001 ahead of the barrel's end at 0.16, so that it is not lost in the
  // same plane.
  kit.Near().Disc(kBlack, {0, 0, 0.161f}, 0.014f, 10);
  kit.Near().Box(kGunMetal, {0, -0.014f, 0.005f}, {0.026f, 0.04f, 0.12f}, {.Bevel = 0.006f});
  kit.Near().Beam(kSteel, {0, 0, -0.04f}, {0, 0.018f, -0.065f}, {0.007f, 0.01f});
  PistolGrip(kit.At({0, 0, 0.02f}), kGunStock, -0.028f);
});

const Model kPanzerfaust("Panzerfaust", [](Kit& kit) {
  Tube(kit, kArmourSand, -0.5f, 0.3f, 0.025f);
  const Kit near = kit.Near();
  // The band is 0.0006 wider than the tube, just enough to lie on top of it.
  Tube(near, kSovietRed, -0.2f, -0.16f, 0.0256f);
  near.Beam(kGunMetal, {0, 0.028f, 0.18f}, {0, 0.042f, 0.02f}, {0.016f, 0.006f});
  near.Mirrored().Box(kGunMetal, {0.009f, 0.07f, 0.2f}, {0.004f, 0.1f, 0.004f});
  // Three rungs at 0.068, 0.093 and 0.118, between posts that reach from 0.02 to 0.12.
  near.Repeated(3, {0, 0.025f, 0}).Box(kGunMetal, {0, 0.068f, 0.2f}, {0.02f, 0.005f, 0.004f});
});

// Begins at z = 0.3, where the tube of kPanzerfaust ends, so the two join without an offset. As a
// model of its own it can be left off the tube.
const Model kPanzerfaustWarhead("PanzerfaustWarhead", [](Kit& kit) {
  kit.LatheZ(kArmourSand.MixedWith(kSovietGreen, 0.45f),
             {{0.024f, 0.3f}, {0.034f, 0.37f}, {0.072f, 0.45f}, {0.072f, 0.48f}, {0.025f, 0.59f}}, 10);
});

const Model kPanzerschreck("Panzerschreck", [](Kit& kit) {
  kit.LatheZ(kArmourSand, {{0.058f, -0.75f}, {0.046f, -0.7f}, {0.046f, 0.86f}, {0.054f, 0.89f}}, 10);
  kit.NotFar().Disc(kBlack, {0, 0, 0.891f}, 0.044f, 10);
  // The half turn also flips the position: 0.751 lands at -0.751, just behind the rear end, with
  // the disc facing back.
  kit.NotFar().Turned({0, 180, 0}).Disc(kBlack, {0, 0, 0.751f}, 0.046f, 10);
  // The shield is built round its window, so that the gunner can see through it.
  const Kit shield = kit.NotFar().At({0, 0, 0.36f});
  // The pairs here are x and y, since the shape is drawn out along z. The notch from x = -0.16 to
  // -0.07 above y = 0.03 is the window, to the left of the tube.
  shield.ExtrudeZ(kArmourSand.Shaded(0.85f),
                  {{0.08f, -0.16f},
                   {0.08f, 0.13f},
                   {-0.07f, 0.13f},
                   {-0.07f, 0.03f},
                   {-0.16f, 0.03f},
                   {-0.16f, 0.13f},
                   {-0.21f, 0.11f},
                   {-0.21f, -0.16f}},
                  0, 0.006f);
  // Closes the window at the top, from y = 0.11 to 0.13. It is a near part, so at middle detail
  // the notch stays open upwards.
  shield.Near().Box(kArmourSand.Shaded(0.85f), {-0.115f, 0.12f, 0.003f}, {0.09f, 0.02f, 0.006f});
  kit.Near().Repeated(3, {0, 0, 0.5f}).LatheZ(kGunMetal, {{0.049f, -0.42f}, {0.049f, -0.4f}}, 10);
  kit.Near().Box(kGunStock, {0, -0.07f, -0.22f}, {0.03f, 0.06f, 0.22f});
  PistolGrip(kit, kGunMetal, -0.045f);
});

const Model kPzB39("PzB39", [](Kit& kit) {
  kit.Box(kGunMetal, {0, -0.01f, 0.06f}, {0.05f, 0.07f, 0.26f}, {.Bevel = 0.01f});
  Tube(kit, kGunMetal, 0.18f, 1.22f, 0.012f);
  kit.NotFar().Box(kGunStock, {0, -0.018f, 0.35f}, {0.044f, 0.044f, 0.32f}, {.Bevel = 0.01f});
  kit.NotFar().Mirrored().Box(kFinnishGreen, {0.048f, -0.01f, 0.13f}, {0.04f, 0.075f, 0.13f});
  // Mirrored top to bottom, which gives one strut above the bore and one below. They end at -0.35,
  // inside the shoulder pad.
  kit.NotFar().Open().Mirrored(kUp).Rod(kWornMetal, {0, 0.012f, -0.06f}, {0, 0.03f, -0.35f}, 0.008f, {}, 4);
  ShoulderPad(kit, -0.36f);
  PistolGrip(kit, kBakelite, -0.045f);
  MuzzleBrake(kit, 1.26f);
  CarryingHandle(kit, 0.52f);
  Bipod(kit, 0.54f);
  Sights(kit, 0.2f, 1.15f, 0.05f);
});

const Model kPtrd41("Ptrd41", [](Kit& kit) {
  Tube(kit, kGunMetal, -0.36f, 0.3f, 0.021f);
  // Narrows from 0.018 to 0.012 towards the muzzle, which Tube cannot do, so the rod is drawn
  // directly.
  kit.Rod(kGunMetal, {0, 0, 0.3f}, {0, 0, 1.56f}, 0.018f, 0.012f, kit.IsNear() ? 8 : 4);
  kit.Near().Box(kLeather, {-0.02f, 0.022f, -0.22f}, {0.04f, 0.03f, 0.13f}, {.Bevel = 0.01f});
  kit.Near().Rod(kSteel, {0, 0, 0.08f}, {0.075f, -0.02f, 0.08f}, 0.006f, 0.011f, 6);
  ShoulderPad(kit, -0.37f);
  PistolGrip(kit, kGunStock, -0.02f);
  MuzzleBrake(kit, 1.62f);
  CarryingHandle(kit, 0.5f);
  Bipod(kit, 0.62f);
  Sights(kit, 0.3f, 1.5f, 0.05f);
});

const Model kLahtiL39("LahtiL39", [](Kit& kit) {
  kit.Box(kGunMetal, {0, -0.01f, 0.08f}, {0.07f, 0.1f, 0.78f}, {.Bevel = 0.014f});
  // The shift moves the top 0.03 forward, so the magazine leans towards the muzzle.
  kit.NotFar().Box(kWornMetal, {0, 0.13f, 0.26f}, {0.05f, 0.2f, 0.2f}, {.Shift = {0, 0.03f}});
  Tube(kit, kGunMetal, 0.45f, 1.78f, 0.018f);
  Tube(kit.NotFar(), kGunStock, 0.52f, 1.05f, 0.036f);
  ShoulderPad(kit, -0.34f);
  PistolGrip(kit, kBakelite, -0.06f);
  // Scaled across the bore alone. A scale along z would also carry the brake away from the
  // barrel's end at 1.78.
  MuzzleBrake(kit.Scaled({1.2f, 1.2f, 1}), 1.85f);
  Bipod(kit, 0.5f);
  // The runners span x from 0.12 to 0.18, in line with the bipod's feet at 0.15. Their height is
  // written out in the outline and does not follow kBipodHeight, so the two have to be changed
  // together.
  kit.Near().Mirrored().ExtrudeX(
      kPlank, {{0.3f, -0.3f}, {0.72f, -0.3f}, {0.8f, -0.25f}, {0.71f, -0.285f}, {0.3f, -0.285f}}, 0.12f, 0.18f);
});

}  // namespace motti::models
