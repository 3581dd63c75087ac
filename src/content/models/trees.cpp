/*
 * Grows conifers, birches and grass out of a few flat faces each, with counts that fall as the
 * kit's detail does. A conifer is an open trunk under a stack of overlapping tiers, and both
 * birches stand on one shared trunk. Variation comes from Wobble() on fixed seeds and from fixed
 * turns, not from a random source.
 */
#include "content/models/trees.h"

#include "content/models/palette.h"
#include "platform/render/kit.h"

namespace motti::models {
namespace {

using namespace palette;

constexpr float kRootDepth = -0.6f;  // so that a trunk on a slope still meets the ground

// Serves at two scales: Conifer() takes one for the whole crown and hands Tier() a smaller one for
// each whorl. Heights are above the ground, and Radius is the reach at the base.
struct Crown {
  float Base;
  float Top;
  float Radius;
  Colour Needles;
};

// One whorl of boughs: a cone whose rim is drawn out into drooping points. Snow lies along each bough's ridge.
void Tier(const Kit& kit, const Crown& tier, bool snowy, int seed) {
  const int boughs = kit.ByDetail(5, 5, 4);
  const float height = tier.Top - tier.Base;
  const Vec3 tip{0.06f * Wobble(seed), tier.Top, 0.06f * Wobble(seed + 1)};
  // Even steps are bough tips and odd ones the notches between, at 0.64 of the radius. The wrap
  // makes the last step land exactly on the first: with five boughs, step 10 is index 0 again,
  // wobble included, so the ring has no gap.
  const auto rim = [&](int step) {
    const int index = step % (2 * boughs);
    const bool point = index % 2 == 0;
    const float reach = tier.Radius * (point ? 1 + 0.16f * Wobble(seed * 31 + index) : 0.64f);
    const float rise = height * (point ? 0.07f * Wobble(seed * 17 + index) : 0.1f);
    return Rotate(FromHeading(seed * 47.0f + index * 180.0f / boughs), {0, tier.Base + rise, reach});
  };
  for (int i = 0; i < 2 * boughs; i += 2) {
    const Vec3 left = rim(i);
    const Vec3 notch = rim(i + 1);
    const Vec3 right = rim(i + 2);
    // Tells Face() which way is outward: away from the trunk and up.
    const Vec3 out = Level(notch) + kUp;
    if (kit.IsNear()) {
      kit.Face(tier.Needles, {tip, left, notch}, out);
      kit.Face(tier.Needles.Shaded(0.88f), {tip, notch, right}, out);
      // The underside rises to a point on the axis halfway up the tier, which leaves the whorl
      // hollow below.
      kit.Face(tier.Needles.Shaded(0.6f), {left, right, Lerp(AtHeight(tip, tier.Base), tip, 0.5f)}, kDown);
    } else {
      // Away from the viewer one face spans tip to tip, and the notch serves only to aim it.
      kit.Face(tier.Needles, {tip, left, right}, out);
    }
    if (!snowy) continue;
    // Keeps the snow clear of the needles, since faces in one plane would flicker. The gap grows
    // with distance.
    const Vec3 lift = kUp * (height * kit.ByDetail(0.04f, 0.05f, 0.08f));
    const auto down_to = [&](Vec3 edge, float share) { return Lerp(tip, edge, share) + lift; };
    kit.Grain(0.02f).Face(
        kSnow,
        {tip + lift, down_to(left, 0.86f + 0.08f * Wobble(seed + i)), down_to(right, 0.62f + 0.08f * Wobble(seed - i))},
        out);
  }
}

void Conifer(const Kit& kit, Colour bark, float girth, const Crown& crown, bool snowy) {
  // The trunk stops halfway up the crown, hidden by the tiers.
  kit.Open().Lathe(bark, {{girth, kRootDepth}, {kit.IsFar() ? 0 : girth * 0.5f, Lerp(crown.Base, crown.Top, 0.5f)}},
                   kit.ByDetail(5, 4, 3));
  const int tiers = kit.ByDetail(5, 4, snowy ? 3 : 4);
  // The extra half step and the 1.75 below make each tier overlap the next. A near Pine() has
  // steps of 7.7 / 5.5 = 1.4, so its last tier starts at 6.9 and would reach 9.35 without the cap
  // at 9.
  const float step = (crown.Top - crown.Base) / (tiers + 0.5f);
  for (int i = 0; i < tiers; ++i) {
    const float share = static_cast<float>(i) / tiers;
    const float base = crown.Base + step * i;
    Tier(kit.Grain(0.08f),
         {base, std::min(crown.Top, base + step * 1.75f), crown.Radius * (1 - 0.82f * share),
          crown.Needles.Shaded(0.92f + 0.3f * share)},
         snowy, i + 1);
  }
}

void Pine(const Kit& kit, bool snowy) { Conifer(kit, kBark, 0.26f, {1.3f, 9, 2.5f, kNeedles}, snowy); }

void TallPine(const Kit& kit, bool snowy) {
  Conifer(kit, kPineBark, 0.32f, {6.5f, 16, 2.9f, kNeedles.MixedWith(kLeaves, 0.15f)}, snowy);
  kit.Near().Open().Rod(kBark, {0, 4.6f, 0}, {1.2f, 5, 0.4f}, 0.06f, 0, 3);
  kit.Near().Open().Rod(kBark, {0, 5.5f, 0}, {-1, 5.8f, -0.7f}, 0.06f, 0, 3);
}

void BirchTrunk(const Kit& kit) {
  // The same straight taper as the lathe below, so marks placed by it follow the bark. Change both
  // together.
  const auto girth = [](float height) { return 0.22f * (1 - height / 10.5f); };
  kit.Open().Lathe(kBirchBark, {{girth(kRootDepth), kRootDepth}, {0, 10.5f}}, 4);
  for (int i = 0; i < kit.ByDetail(12, 4, 0); ++i) {
    const float height = 0.3f + 0.42f * i;
    // The trunk has four sides, so a side's middle lies at cos 45 of the girth, which is also half
    // the side's width.
    const float half = girth(height) * 0.707f;
    const float out = half + 0.006f;
    const int quarter_turns = i * 3 + i / 4;  // round the trunk, a little further each lap
    kit.Turned({0, 90.0f * static_cast<float>(quarter_turns), 0})
        .Face(kCharred, {{-half, height, out}, {half * 0.8f, height + 0.05f, out}, {-half, height + 0.2f, out}},
              kForward);
  }
}

void Birch(const Kit& kit) {
  BirchTrunk(kit);
  const Kit leaves = kit.Grain(0.1f);
  // One closed shape stands in for the four clumps.
  if (!kit.IsNear()) return leaves.Lathe(kLeaves, {{0, 3.8f}, {2.4f, 5.6f}, {1.8f, 9.2f}, {0, 11}}, 8);
  leaves.At({0.1f, 8.6f, 0}, {8, 0, 6}).Ball(kLeaves.Shaded(1.1f), kZero, {1.7f, 2.4f, 1.7f}, 6);
  for (int i = 0; i < 3; ++i) {
    const Kit clump = leaves.Turned({0, 125.0f * i, 0}).At({0, 5.5f + 0.6f * i, 1.1f}, {14, 30, 0});
    clump.Ball(kLeaves.Shaded(0.88f + 0.07f * i), kZero, {1.45f, 1.8f, 1.4f}, 5);
  }
}

void BareBirch(const Kit& kit) {
  BirchTrunk(kit);
  constexpr Colour kTwigs = kBark.MixedWith(kSnow, 0.15f);
  const int boughs = kit.ByDetail(10, 8, 7);
  for (int i = 0; i < boughs; ++i) {
    const float share = static_cast<float>(i) / boughs;
    // Successive turns of 137.5 degrees, the golden angle, keep boughs from lining up above one
    // another.
    const Kit bough = kit.Open().At({0, 3.4f + 5.4f * share, 0}, {0, 137.5f * i, 0}).Scaled(1.1f - 0.55f * share);
    // Thicker with distance, so that thin boughs don't vanish.
    bough.Rod(kTwigs, kZero, {0, 3, 1.9f}, kit.ByDetail(0.07f, 0.09f, 0.16f), 0, 3);
    // Twigs are rooted on the bough's own line: at height 0.9 it is 0.9 * 1.9 / 3 = 0.57 out. Move
    // the bough's end and they come loose.
    bough.NotFar().Sheet(kTwigs, {{0, 0.9f, 0.57f}, {0.06f, 1.1f, 0.7f}, {0.9f, 2.4f, 1.9f}});
    bough.NotFar().Sheet(kTwigs, {{0, 1.4f, 0.89f}, {-0.06f, 1.6f, 1}, {-0.8f, 3.1f, 1.2f}});
    bough.Near().Sheet(kTwigs, {{0, 1.7f, 1.08f}, {0, 1.85f, 1.17f}, {-0.2f, 2.1f, 2.5f}});
  }
}

void Tuft(const Kit& kit, Colour colour) {
  for (int i = 0; i < kit.ByDetail(6, 4, 3); ++i) {
    const float height = 0.42f + 0.14f * Wobble(i);
    // Blades start 3 cm below the ground, so that none hovers on uneven land.
    kit.Grain(0.12f)
        .Turned({0, 137.5f * i, 0})
        .Sheet(colour,
               {{-0.035f, -0.03f, 0.05f}, {0.035f, -0.03f, 0.05f}, {0.03f, height, 0.22f + 0.08f * Wobble(-i)}});
  }
}

}  // namespace

const Model kPine("Pine", [](Kit& kit) { Pine(kit, false); });
const Model kSnowyPine("SnowyPine", [](Kit& kit) { Pine(kit, true); });
const Model kTallPine("TallPine", [](Kit& kit) { TallPine(kit, false); });
const Model kSnowyTallPine("SnowyTallPine", [](Kit& kit) { TallPine(kit, true); });
const Model kBirch("Birch", Birch);
const Model kBareBirch("BareBirch", BareBirch);
const Model kGrassTuft("GrassTuft", [](Kit& kit) { Tuft(kit, kGrass.Shaded(1.1f)); });
const Model kDryGrassTuft("DryGrassTuft", [](Kit& kit) { Tuft(kit, kStraw); });

}  // namespace motti::models
