/*
 * Builds the shared parts of ships out of simple solids and faces, at a detail that depends on the
 * kit's distance. BareShip lays the hull in strakes, then the deck, the bulwarks and the fittings,
 * all from one ShipPlan. Strakes, deck and bulwarks walk the same stations and take their widths
 * from HalfBeamAt, which is why their edges meet without gaps. The other public functions add
 * single fittings at a place the caller gives.
 */
#include "content/naval/shipwright.h"

#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti::models {
namespace {

using namespace palette;

constexpr Colour kBootTop = Colour::Hex(0x6e2f27);
constexpr float kKeel = -1.3f;

// The stem rakes forwards, and the bulwark rises towards it.
Vec3 SidePoint(const HullForm& hull, float z, float y) {
  // Runs from 0 at the deck to 1 at the keel, where the side is drawn in to 0.7 of its width and
  // 0.94 of its distance from amidships. On kRam the bow at z = 20 comes back to 18.8 at the keel.
  // From the deck upwards the clamp leaves the outline as it is.
  const float down = Clamp01((hull.Deck - y) / (hull.Deck - kKeel));
  return {hull.HalfBeamAt(z) * (1 - 0.3f * Squared(down)), y, z * (1 - 0.06f * down)};
}

float RailAt(const HullForm& hull, float z) { return hull.Rail * (1 + 0.7f * Squared(Clamp01(z / (hull.Length / 2)))); }

Vec3 ToPort(Vec3 point) { return {-point.x, point.y, point.z}; }

// Builds one band of the hull between two heights, closed at both ends. Bands that share a height
// share their corners too, so they can be stacked without a seam.
void Strake(const Kit& kit, Colour colour, const HullForm& hull, float low, float high) {
  const std::vector<float> stations = hull.Stations();
  for (size_t i = 1; i < stations.size(); ++i) {
    const float aft = stations[i - 1];
    const float fore = stations[i];
    kit.Mirrored().Face(colour,
                        {SidePoint(hull, aft, low), SidePoint(hull, fore, low), SidePoint(hull, fore, high),
                         SidePoint(hull, aft, high)},
                        kRight);
  }
  // Stem and transom keep some width, so each end needs a flat face across it. The station's z is
  // negative at the stern and positive at the bow, so the product points outwards at both.
  for (const float end : {stations.front(), stations.back()}) {
    const Vec3 foot = SidePoint(hull, end, low);
    const Vec3 head = SidePoint(hull, end, high);
    kit.Face(colour, {foot, head, ToPort(head), ToPort(foot)}, kForward * end);
  }
}

void Decking(const Kit& kit, Colour colour, const HullForm& hull) {
  const std::vector<float> stations = hull.Stations();
  const int planks = kit.ByDetail(10, 3, 1);
  for (size_t i = 1; i < stations.size(); ++i) {
    for (int plank = 0; plank < planks; ++plank) {
      const auto edge = [&](size_t station, int seam) {
        // Maps the seams from 0 to planks onto -1 to 1: with ten planks, seam 5 is the centre
        // line. Each seam is a share of the half beam, so the planks narrow with the hull and the
        // outermost seams lie on the top edge of the strakes. With a single plank the quad spans
        // the whole deck.
        const float across = 2.0f * static_cast<float>(seam) / static_cast<float>(planks) - 1;
        return Vec3{hull.HalfBeamAt(stations[station]) * across, hull.Deck, stations[station]};
      };
      kit.Face(colour.Shaded(plank % 2 == 0 ? 1 : 0.93f),
               {edge(i - 1, plank), edge(i, plank), edge(i, plank + 1), edge(i - 1, plank + 1)}, kUp);
    }
  }
}

void Bulwarks(const Kit& kit, Colour colour, const HullForm& hull) {
  // Each end of a panel takes its own rail height, so neighbouring panels meet at the same point
  // and the rail climbs in one line.
  const auto panel = [&](const Kit& side, Vec3 from, Vec3 to) {
    const Vec3 from_top = from + kUp * RailAt(hull, from.z);
    const Vec3 to_top = to + kUp * RailAt(hull, to.z);
    side.Sheet(colour, {from, to, to_top, from_top});
    side.Near().Open().Beam(kSnow, from_top, to_top, {0.16f, 0.07f});
  };
  const std::vector<float> stations = hull.Stations();
  const auto edge = [&](size_t station) { return SidePoint(hull, stations[station], hull.Deck); };
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    // Leaves out the stretch from station 2 to station 3, and on both sides, since the kit is
    // mirrored.
    if (i != HullForm::kGangway) panel(kit.Mirrored(), edge(i), edge(i + 1));
  }
  // These two panels already reach from side to side, so they use the plain kit; a mirrored one
  // would build them twice.
  for (const size_t end : {size_t{0}, stations.size() - 1}) panel(kit, edge(end), ToPort(edge(end)));
}

void HelmWheel(const Kit& kit, Vec3 floor) {
  const Kit stand = kit.At(floor + kForward * 0.9f);
  stand.NotFar().Box(kDarkWood, {0, 0.55f, 0.2f}, {0.35f, 1.1f, 0.3f}, {.Top = {0.7f, 0.7f}});
  stand.Near().Ball(kBrass, {0, 1.2f, 0.2f}, 0.16f, 6);
  const Kit spokes = stand.Near().At({0, 1, 0}).Around(8, kForward).Open();
  spokes.Beam(kGunStock, kZero, {0, 0.56f, 0}, {0.035f, 0.035f});
  // A piece of the rim, from this spoke to the next one 45 degrees on: 0.42 * cos 45° is 0.297.
  // Eight copies close the ring, so another number of spokes needs another end point.
  spokes.Beam(kGunStock, {0, 0.42f, 0}, {0.297f, 0.297f, 0}, {0.05f, 0.05f});
}

void Bridge(const Kit& kit, const ShipPlan& plan, const Livery& livery) {
  constexpr float kHalf = plans::kBridgeSize / 2;
  const Kit bridge = kit.At({0, plan.Hull.Deck, plan.Helm});
  bridge.Capped(livery.Deck).Box(livery.Upperworks, {0, plan.Bridge / 2, 0}, {2 * kHalf, plan.Bridge, 2 * kHalf});
  bridge.NotFar().Mirrored().Box(livery.Upperworks, {kHalf, plan.Bridge + 0.45f, 0}, {0.1f, 0.9f, 2 * kHalf});
  // A bridge 2 high gives a run of 5. Ten treads then drop 0.2 and go back 0.5 each, and the last
  // lies at the toe of the wedge, 6.55 astern of the helm.
  const float run = plan.Bridge / plans::kStairsSlope;
  bridge.NotFar().ExtrudeX(livery.Upperworks.Shaded(0.8f),
                           {{-kHalf, 0}, {-kHalf, plan.Bridge - 0.1f}, {-kHalf - run + 0.25f, 0}}, -1, 1);
  constexpr int kTreads = 10;
  bridge.Near()
      .Repeated(kTreads, Vec3{0, -plan.Bridge, -run} / float{kTreads})
      .Box(livery.Deck, {0, plan.Bridge - 0.12f, -kHalf - 0.25f}, {2.1f, 0.14f, 0.4f});
}

void Funnel(const Kit& kit, Vec3 mouth, float deck, float radius, const Livery& livery) {
  const Kit funnel = kit.At({mouth.x, 0, mouth.z});
  const float band = mouth.y - radius * 1.9f;
  const float cap = mouth.y - radius * 0.8f;
  funnel.Open().Rod(livery.Upperworks.Shaded(0.9f), kUp * deck, kUp * band, radius, {}, 10);
  funnel.NotFar().Open().Rod(livery.Band, kUp * band, kUp * cap, radius, {}, 10);
  // From afar the coloured band is not built, so the black top starts lower and fills its place.
  // On kRam the band would run from about 6.99 to 7.92.
  funnel.Rod(kBlack, kUp * (kit.IsFar() ? band : cap), kUp * mouth.y, radius, radius * 1.08f, 10);
}

}  // namespace

void BareShip(const Kit& kit, const ShipPlan& plan, const Livery& livery) {
  const HullForm& hull = plan.Hull;
  Strake(kit.NotFar(), kBootTop, hull, kKeel, 0.25f);
  // From afar this strake stands in for all three, from just under the water up to the deck.
  // Nearer, it stops where the boot top and the dark top strake begin, so these limits must change
  // together with theirs.
  Strake(kit, livery.Hull, hull, kit.IsFar() ? -0.5f : 0.25f, hull.Deck - (kit.IsFar() ? 0 : 0.15f));
  Strake(kit.NotFar(), livery.Hull.Shaded(0.55f), hull, hull.Deck - 0.15f, hull.Deck);
  Decking(kit, livery.Deck, hull);
  Bulwarks(kit.NotFar(), livery.Hull, hull);

  HelmWheel(kit.If(plan.HasWheel), plan.HelmPlace());
  if (plan.Bridge > 0) Bridge(kit, plan, livery);
  for (const Vec3& mouth : plan.Funnels) Funnel(kit, mouth, hull.Deck, plan.IsSmall() ? 0.28f : 0.85f, livery);
  for (const float z : {-0.43f * hull.Length, 0.4f * hull.Length}) {
    const Vec3 foot{hull.HalfBeamAt(z) * 0.6f, hull.Deck, z};
    kit.Near().Mirrored().Rod(kIron, foot, foot + kUp * 0.4f, 0.11f, 0.15f, 6);
  }

  // Only the ensign comes after this, so a part meant for every ship must go above it.
  if (livery.Navy == Side::kNone) return;
  const float flag = plan.IsSmall() ? 1.3f : 2.4f;
  const Vec3 staff{hull.HalfBeamAt(-hull.Length / 2) * 0.7f, hull.Deck, 0.3f - hull.Length / 2};
  kit.NotFar().Rod(kWhite, staff, staff + kUp * flag * 1.7f, 0.05f, {}, 5);
  FlagCloth(kit.NotFar().At(staff + kUp * flag * 1.65f, {0, -35, 0}), livery.Navy, flag);
}

void Cabin(const Kit& kit, Colour colour, float floor, const Deckhouse& house, bool portholes) {
  const float length = house.To - house.From;
  const Kit cabin = kit.At({0, floor, house.From});
  cabin.Capped(kSnow).Box(colour, {0, house.Height / 2, length / 2}, {house.Width, house.Height, length});
  cabin.NotFar().Capped(kSnow).Box(colour.Shaded(0.75f), {0, house.Height + 0.06f, length / 2},
                                   {house.Width + 0.4f, 0.12f, length + 0.4f});
  // The windows are about 1.4 apart, then spread to fill the length: a house 15 long gets ten, 1.5
  // apart. A house must be at least 1.4 long, because pitch divides by this count.
  const int count = static_cast<int>(length / 1.4f);
  const float pitch = length / static_cast<float>(count);
  const Kit pane = cabin.NotFar()
                       .Mirrored()
                       .Repeated(count, kForward * pitch)
                       .At({house.Width / 2 + 0.02f, house.Height * 0.64f, pitch / 2}, {0, 90, 0});
  if (portholes) {
    pane.Disc(kBlack, kZero, 0.2f, 8);
  } else {
    const float high = house.Height * 0.14f;
    pane.Glowing().Face(kLampLight.Shaded(0.8f),
                        {{-0.32f, -high, 0}, {0.32f, -high, 0}, {0.32f, high, 0}, {-0.32f, high, 0}}, kForward);
  }
  // The door is about 1.75 tall, so lower houses go without. It stands at the after end, where the
  // cabin's own z is 0.
  if (house.Height > 1.8f) cabin.Near().Box(kDarkWood, {0, 0.88f, 0}, {0.8f, 1.75f, 0.08f});
}

void Wheelhouse(const Kit& kit, Colour colour, Vec3 floor, Vec3 size) {
  const Kit house = kit.At(floor);
  house.Capped(kSnow).Box(colour, kUp * size.y * 0.5f, size);
  // This box is longer than the house in x but shorter in z, so glass shows only on the two side
  // walls and the corners stay solid. The next box does the same for front and back.
  house.NotFar().Open().Box(kGlass.Shaded(0.45f), kUp * size.y * 0.72f,
                            {size.x + 0.04f, size.y * 0.26f, size.z * 0.84f});
  house.NotFar().Open().Box(kGlass.Shaded(0.45f), kUp * size.y * 0.72f,
                            {size.x * 0.84f, size.y * 0.26f, size.z + 0.04f});
  house.NotFar().Capped(kSnow).Box(colour.Shaded(0.75f), kUp * (size.y + 0.05f),
                                   {size.x + 0.35f, 0.1f, size.z + 0.35f});
}

// The top is a height in the kit's frame, not a length from the foot. The stays are mirrored about
// x = 0, so the mast must stand on the centre line for both of them to meet it.
void Mast(const Kit& kit, Colour colour, Vec3 foot, float top, float spread) {
  const Vec3 head = AtHeight(foot, top);
  const float radius = 0.04f + (top - foot.y) * 0.012f;
  kit.Open().Rod(colour, foot, head, radius, radius * 0.45f, 6);
  const Vec3 yard = Lerp(foot, head, 0.8f);
  kit.NotFar().Open().Beam(colour, yard - kRight * spread * 0.7f, yard + kRight * spread * 0.7f, Vec2(radius * 0.7f));
  kit.Near().Mirrored().Open().Rod(kTar, yard, foot + Vec3{spread, 0, -spread * 0.4f}, 0.02f, {}, 3);
  kit.NotFar().Glowing().Ball(kLampLight, head, radius, 5);
}

void Lifeboat(const Kit& kit, Vec3 keel) {
  kit.NotFar()
      .At(keel)
      .Capped(kCanvas, 40)
      .Hull(kWhite,
            {{-2, {0.3f, 0.5f}, 0.55f},
             {-1, {1.3f, 0.8f}, 0.4f, 0.4f},
             {0.9f, {1.3f, 0.8f}, 0.4f, 0.4f},
             {2.1f, {0.1f, 0.5f}, 0.6f}},
            6);
}

void Ventilator(const Kit& kit, Colour colour, Vec3 foot) {
  const Kit cowl = kit.Near().At(foot);
  cowl.Open().Rod(colour, kZero, kUp * 1.3f, 0.17f, {}, 6);
  cowl.Rod(colour, {0, 1.3f, -0.15f}, {0, 1.4f, 0.4f}, 0.2f, 0.36f, 6);
  cowl.Disc(kRedOchre, {0, 1.4f, 0.46f}, 0.26f, 6);
}

void Crates(const Kit& kit, Vec3 floor) {
  const Kit stack = kit.NotFar().At(floor).Capped(kSnow);
  stack.Box(kPlank, {0, 0.35f, 0}, {1.1f, 0.7f, 0.8f});
  // Its centre at 0.92 less half its height of 0.44 gives 0.7, the top of the crate below.
  stack.Near().At({0.1f, 0.92f, 0}, {0, 20, 0}).Box(kSovietGreen, kZero, {0.8f, 0.44f, 0.5f});
  stack.Near().Rod(kIron, {0.1f, 0, 0.85f}, {0.1f, 0.85f, 0.85f}, 0.3f, {}, 7);
}

}  // namespace motti::models
