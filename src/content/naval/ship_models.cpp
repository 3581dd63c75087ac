/*
 * Shapes the warships and their moving parts out of simple solids. A ship's function draws
 * BareShip from its plan first, then adds houses, masts and fittings; heights taken from the
 * plan's deck, first house and masthead follow a change of plan, while the plain numbers beside
 * them must be adjusted by hand. The models at the end bind these functions to a side or a plan,
 * so that one function can serve both navies. Wheels, screw, rudder, guns and spar are models of
 * their own, because they move apart from the hull.
 */
#include "content/naval/ship_models.h"

#include "content/models/markings.h"
#include "content/models/palette.h"
#include "content/naval/shipwright.h"

namespace motti::models {
namespace {

using namespace palette;

constexpr Colour kTeak = Colour::Hex(0xb39a70);
constexpr Colour kSeaGreen = Colour::Hex(0x4f5d55);
constexpr Livery kFinnishNavy{kNavyGrey.Shaded(1.12f), kWhitewash, kTeak, kFinnishBlue, Side::kFinnish};
constexpr Livery kSovietNavy{kSeaGreen, Colour::Hex(0x76837c), Colour::Hex(0x8a735c), kSovietRed, Side::kSoviet};

constexpr Livery LiveryOf(Side side) { return BySide(side, kFinnishNavy, kSovietNavy); }

// Fittings on a house stand 0.1 above its nominal top: a deck at 1.5 with a house 2 high gives
// 3.6. It reads Houses[0], so the plan must have at least one house.
float RoofOf(const ShipPlan& plan) { return plan.Hull.Deck + plan.Houses[0].Height + 0.1f; }

// The place is given for one side and Mirrored repeats it across the keel. The quarter turn about
// y makes the marking face outwards along x.
void SideMarking(const Kit& kit, Side side, Vec3 place, float radius) {
  Marking(kit.NotFar().Mirrored().At(place, {0, 90, 0}), side, radius);
}

// All its guns stand in one sloping casemate, and its stem ends in an iron beak.
void Ram(const Kit& kit) {
  const ShipPlan& plan = plans::kRam;
  const Deckhouse& house = plan.Houses[0];
  const Livery livery = kFinnishNavy;
  BareShip(kit, plan, livery);
  // Half a metre on the centre and a metre on the length push the casemate forward and leave its
  // after end in place: a house from -4 to 4 gets a box centred on 0.5 and 9 long, from -4 to 5.
  const Vec3 centre{0, plan.Hull.Deck + house.Height / 2, (house.From + house.To) / 2 + 0.5f};
  kit.Capped(kSnow, 25).Box(livery.Hull, centre, {house.Width + 0.8f, house.Height, house.To - house.From + 1},
                            {.Top = {0.62f, 0.86f}, .Shift = {0, -1}, .Bevel = 0.15f});
  for (const GunPlace& gun : plan.SideGuns) {
    // The turn about z leans the port back with the casemate's sloping wall. Both the angle and
    // the x of 3.02 are fitted to that slope, so they must change along with the house's width,
    // its height or the Top factors above.
    const Kit port = kit.NotFar().Mirrored().At({3.02f, gun.Trunnion.y, gun.Trunnion.z}, {0, 0, 26.5f});
    port.Box(kBlack, kZero, {0.1f, 0.9f, 1.1f});
    port.Near().Box(kWhitewash, {0.08f, 0.85f, 0}, {0.08f, 0.7f, 1.2f});
    port.Near().Box(livery.Hull.Shaded(0.8f), {0, 0, 2.1f}, {0.14f, 3.1f, 0.2f});
  }
  kit.NotFar().At({0, 2.7f, 9.95f}, {-37, 0, 0}).Box(kBlack, kZero, {1.3f, 1.1f, 0.12f});
  // The outline is in z and y, with its foot at z 17.5 and its tip at 22.2, and is drawn out to
  // 0.7 across the keel.
  kit.ExtrudeX(kGunMetal, {{17.5f, -0.8f}, {22.2f, -0.1f}, {22.2f, 0.3f}, {19.6f, 1.3f}, {17.5f, 1.3f}}, -0.35f, 0.35f,
               0.2f);
  // Takes back the 0.1 that RoofOf adds, since the casemate's box ends exactly at deck plus house
  // height.
  const float roof = RoofOf(plan) - 0.1f;
  kit.At({0, roof, 5.6f}).Capped(kSnow, 25).Lathe(kWhitewash, {{1.4f, 0}, {1.1f, 1.5f}, {0, 1.7f}}, 8);
  kit.NotFar().At({0, roof, 5.6f}).Open().Lathe(kBlack, {{1.23f, 1}, {1.2f, 1.18f}}, 8);
  Mast(kit, kWhitewash, {0, roof, 3}, plan.Masthead, 2);
  Ventilator(kit.Mirrored(), kWhitewash, {1.3f, roof, -2.2f});
  kit.Near().Rod(kIron, {0, 1.3f, 15}, {0, 2, 15}, 0.45f, 0.35f);
}

void Ironclad(const Kit& kit, const ShipPlan& plan) {
  const Livery livery = kSovietNavy;
  const Deckhouse& house = plan.Houses[0];
  const float roof = RoofOf(plan);
  BareShip(kit, plan, livery);
  Cabin(kit, livery.Upperworks, plan.Hull.Deck, house, true);
  const float tower = house.To - 1.8f;
  Wheelhouse(kit, livery.Upperworks, {0, roof, tower}, {3.2f, 2.1f, 2.8f});
  // One point holds the rig together: the mast's foot is set below it on the roof, the two struts
  // meet at it and the lookout's tub is turned about it. With a masthead of 10 it lies at 7.2.
  const Vec3 top{0, plan.Masthead * 0.72f, tower - 1.8f};
  Mast(kit, livery.Hull, AtHeight(top, roof), plan.Masthead, 1.9f);
  kit.NotFar().Mirrored().Open().Rod(livery.Hull, {1.6f, roof, top.z - 1.8f}, top, 0.13f, {}, 5);
  kit.At(top).Capped(kSnow).Lathe(livery.Upperworks, {{0.3f, -0.5f}, {1, 0}, {1, 0.9f}, {0, 1.1f}}, 8);
  kit.NotFar().At({0, roof + 2.5f, tower}).Wheel(kGunMetal, kZero, 0.22f, 3, 6);
  Ventilator(kit.Mirrored(), livery.Upperworks, {1.4f, roof, house.From + 0.8f});
  SideMarking(kit, Side::kSoviet, {1.63f, roof + 0.6f, tower}, 0.55f);
}

void Flagship(const Kit& kit) {
  const ShipPlan& plan = plans::kFlagship;
  Ironclad(kit, plan);
  Mast(kit, kSeaGreen, {0, plan.Hull.Deck, -18.5f}, 12, 2.4f);
  // The z of 5.4 is a plain number, whereas Ironclad derives its mast's z as house.To - 3.6.
  // Moving the flagship's house moves the mast but leaves the cloth behind.
  FlagCloth(kit.At({0, plan.Masthead - 0.2f, 5.4f}, {0, -35, 0}), Side::kSoviet, 3);
}

void PaddleGunboat(const Kit& kit, Side side) {
  const ShipPlan& plan = plans::kPaddleGunboat;
  const Livery livery = LiveryOf(side);
  const float roof = RoofOf(plan);
  BareShip(kit, plan, livery);
  Cabin(kit, livery.Upperworks, plan.Hull.Deck, plan.Houses[0]);
  Wheelhouse(kit, livery.Upperworks, {0, roof, 4}, {2.6f, 2, 2.4f});
  Mast(kit, kPlank, {0, plan.Hull.Deck, 9.5f}, plan.Masthead, 3);
  Ventilator(kit.Mirrored(), livery.Upperworks, {1.2f, roof, -2.6f});
  Crates(kit, {0, plan.Hull.Deck, -16.5f});

  Outline paddle_box;
  // A half circle of radius 2.9 in z and y, with fewer facets at lower detail. The loop includes
  // both ends, so 8 facets take 9 points: i = 0 gives (2.9, 0), i = 4 the top at (0, 2.9) and i =
  // 8 gives (-2.9, 0).
  const int facets = kit.ByDetail(8, 5, 3);
  for (int i = 0; i <= facets; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(facets);
    paddle_box.push_back(Vec2{std::cos(angle), std::sin(angle)} * 2.9f);
  }
  // The box must clear the turning wheel of kSidePaddles, which has radius 2.5 and spans x 3.9 to
  // 5.4 about the same axle. Here that leaves 0.4 around the rim and 0.2 at either end.
  kit.Mirrored().At(kSidePaddleAxle).Capped(kSnow, 35).ExtrudeX(livery.Upperworks, paddle_box, 3.7f, 5.6f);
  kit.NotFar().Mirrored().At(kSidePaddleAxle).Box(livery.Band, {4.7f, 0.1f, 0}, {2, 0.3f, 7});
  // At x 5.61 the marking lies 0.01 outside the box's outer face at 5.6, so that the two surfaces
  // do not coincide.
  SideMarking(kit, side, kSidePaddleAxle + Vec3{5.61f, 1.4f, 0}, 0.9f);
}

// A lake steamer pressed into service.
void Transport(const Kit& kit, Side side) {
  const ShipPlan& plan = plans::kTransport;
  // A copy, not a constant, because the steamer changes its hull and upperworks and keeps the rest
  // of its navy's livery.
  Livery livery = LiveryOf(side);
  livery.Hull = BySide(side, kWhitewash, kTar.Shaded(1.3f));
  livery.Upperworks = BySide(side, kWhite, kPlaster);
  const float roof = RoofOf(plan);
  BareShip(kit, plan, livery);
  Cabin(kit, livery.Upperworks, plan.Hull.Deck, plan.Houses[0]);
  Cabin(kit, livery.Upperworks, roof, {2.6f, 5.8f, 3.2f, 2});
  Wheelhouse(kit, kGunStock, {0, roof, 7.2f}, {2.6f, 2.4f, 2.2f});
  Lifeboat(kit.Mirrored(), {1.6f, roof, -2.4f});
  Mast(kit, kPlank, {0, plan.Hull.Deck, 10.5f}, plan.Masthead, 2.8f);
  Crates(kit, {0, plan.Hull.Deck, -15.5f});
  kit.NotFar().Mirrored().Beam(kRedOchre, {2.7f, 1.4f, -17}, {2.7f, 1.4f, -22}, {0.25f, 0.35f});
}

void GaffRig(const Kit& kit, float z, float deck, float top, float boom) {
  Mast(kit, kPlank, {0, deck, z}, top, 3.4f);
  // The sail and its spars are drawn in a frame turned 14 degrees about the mast, so boom and gaff
  // swing out together while the mast itself stays put.
  const Kit rig = kit.At({0, 0, z}, {0, 14, 0});
  const Vec3 tack{0, deck + 2.8f, -0.2f};
  const Vec3 clew{0, deck + 3.1f, -boom};
  const Vec3 throat{0, top * 0.7f, -0.2f};
  const Vec3 peak{0, top * 0.88f, -boom * 0.68f};
  // The sail bulges because its middle is the mean of the four corners pushed 0.7 to the left.
  // Four triangles meet there, one for each edge.
  const Vec3 belly = (tack + clew + throat + peak) / 4.0f - kRight * 0.7f;
  const Points corners{tack, clew, peak, throat};
  // The remainder closes the ring: at i = 3 the throat is paired with corner 0, the tack. The
  // corners must stay in order around the sail, or the triangles would cross.
  for (size_t i = 0; i < corners.size(); ++i) rig.Sheet(kPlaster, {corners[i], corners[(i + 1) % 4], belly});
  rig.NotFar().Rod(kPlank, tack, clew, 0.1f, {}, 5);
  rig.NotFar().Rod(kPlank, throat, peak, 0.08f, {}, 5);
}

void Schooner(const Kit& kit) {
  const ShipPlan& plan = plans::kSchooner;
  const float deck = plan.Hull.Deck;
  BareShip(kit, plan, {kDarkWood, kLog, kTeak, kBlack, Side::kSoviet});
  Cabin(kit, kLog, deck, plan.Houses[0], true);
  GaffRig(kit, -3.4f, deck, plan.Masthead, 10);
  GaffRig(kit, 9.5f, deck, plan.Masthead - 2, 4.6f);
  const Vec3 bowsprit{0, deck + 2.6f, 21};
  kit.Rod(kPlank, {0, deck + 1, 14}, bowsprit, 0.2f, 0.1f, 6);
  // The headsail starts from the same point that ends the bowsprit, so moving the spar takes the
  // sail's corner with it.
  kit.Sheet(kPlaster, {bowsprit, {0, plan.Masthead - 4, 9.8f}, {-0.9f, deck + 3, 12.5f}});
}

void TorpedoBoat(const Kit& kit, Side side) {
  const ShipPlan& plan = plans::kTorpedoBoat;
  const Livery livery = LiveryOf(side);
  const float deck = plan.Hull.Deck;
  BareShip(kit, plan, livery);
  Cabin(kit, livery.Upperworks, deck, plan.Houses[0], true);
  kit.Capped(kSnow, 20).Hull(
      livery.Hull, {{3.6f, {2.6f, 1.3f}, deck}, {5.4f, {1.4f, 0.9f}, deck}, {7, {0.1f, 0.3f}, deck + 0.1f}}, 8);
  Mast(kit, livery.Upperworks, {0, deck + 0.9f, 2.3f}, plan.Masthead, 0.7f);
  // Two balls 0.8 apart, at z -6.4 and -5.6, and mirrored, so four in all.
  kit.NotFar().Mirrored().Repeated(2, {0, 0, 0.8f}).Ball(kGunMetal, {0.7f, deck + 0.35f, -6.4f}, 0.35f, 6);
  SideMarking(kit, side, {1.7f, 0.58f, -0.6f}, 0.3f);
}

void Gunboat(const Kit& kit, Side side) {
  const ShipPlan& plan = plans::kSmallGunboat;
  const Livery livery = LiveryOf(side);
  const float deck = plan.Hull.Deck;
  BareShip(kit, plan, livery);
  Cabin(kit, livery.Upperworks, deck, plan.Houses[0], true);
  Wheelhouse(kit, livery.Upperworks, {0, deck + 1.4f, 1.5f}, {1.3f, 0.9f, 1.2f});
  Mast(kit, livery.Upperworks, {0, deck + 1.4f, 0.8f}, plan.Masthead, 0.8f);
  kit.NotFar().Mirrored().Repeated(2, {0, 0, 0.8f}).Ball(kGunMetal, {0.8f, deck + 0.35f, -6.9f}, 0.35f, 6);
  SideMarking(kit, side, {1.9f, 0.58f, 0}, 0.3f);
}

void Barge(const Kit& kit, Side side) {
  const float deck = plans::kBarge.Hull.Deck;
  Livery livery = LiveryOf(side);
  livery.Hull = BySide(side, kArmourGrey, kRust);
  BareShip(kit, plans::kBarge, livery);
  const Kit bags = kit.NotFar().Capped(kSnow, 25);
  // Six bags a metre apart run from z -1 to 4 along each side. At 0.94 long they leave a gap of
  // 0.06 between neighbours.
  bags.Mirrored()
      .Repeated(6, kForward)
      .Box(kCanvas, {2.6f, deck + 0.5f, -1}, {0.6f, 1, 0.94f}, {.Top = {0.7f, 0.9f}, .Bevel = 0.1f});
  // The cross row runs from x -1.5 to 1.5 and is symmetrical already, so it is not mirrored; that
  // would double its bags.
  bags.Repeated(4, kRight).Box(kCanvas, {-1.5f, deck + 0.5f, 6.8f}, {0.94f, 1, 0.6f},
                               {.Top = {0.9f, 0.7f}, .Bevel = 0.1f});
  Crates(kit.Mirrored(), {1.5f, deck, 5});
  Mast(kit, kPlank, {-1.8f, deck, -7}, plans::kBarge.Masthead, 0.6f);
}

void Flatboat(const Kit& kit) {
  const ShipPlan& plan = plans::kFlatboat;
  const float deck = plan.Hull.Deck;
  BareShip(kit, plan, {kLog, kLog, kOldWood, kBlack});
  Cabin(kit, kRedOchre, deck, plan.Houses[0]);
  kit.Capped(kSnow).ExtrudeZ(kRedOchre, {{-1.35f, deck + 2}, {1.35f, deck + 2}, {0, deck + 2.7f}}, -0.7f, 3);
  kit.NotFar().Rod(kIron, {0.6f, deck + 2, 2}, {0.6f, deck + 3.3f, 2}, 0.09f, {}, 5);
  kit.NotFar()
      .Repeated(3, kRight * 0.5f)
      .Rod(kBark, {-0.5f, deck + 0.25f, 3.6f}, {-0.5f, deck + 0.25f, 6.4f}, 0.25f, {}, 6);
}

void PaddleWheel(const Kit& kit, float radius, float from, float to) {
  const Kit floats = kit.NotFar().Around(kit.ByDetail(10, 6, 6), kRight);
  // A float is 0.6 deep and centred 0.3 inside the rim, so its outer edge lies just on the radius:
  // at 2.5 it reaches from 1.9 to 2.5. The wheel is built about the origin, which has to be the
  // axle for it to turn true.
  floats.Box(kRedOchre, {(from + to) / 2, radius - 0.3f, 0}, {to - from, 0.6f, 0.08f});
  // The spokes use the same rotated kit, so every float gets one at both of its ends.
  for (const float x : {from, to}) floats.Near().Open().Beam(kIron, {x, 0, 0}, {x, radius, 0}, {0.08f, 0.08f});
}

}  // namespace

const Model kFinnishRam("FinnishRam", Ram);
const Model kFinnishPaddleGunboat("FinnishPaddleGunboat", [](Kit& kit) { PaddleGunboat(kit, Side::kFinnish); });
const Model kFinnishTransport("FinnishTransport", [](Kit& kit) { Transport(kit, Side::kFinnish); });
const Model kFinnishTorpedoBoat("FinnishTorpedoBoat", [](Kit& kit) { TorpedoBoat(kit, Side::kFinnish); });
const Model kFinnishGunboat("FinnishGunboat", [](Kit& kit) { Gunboat(kit, Side::kFinnish); });
const Model kFinnishBarge("FinnishBarge", [](Kit& kit) { Barge(kit, Side::kFinnish); });
const Model kSovietFlagship("SovietFlagship", Flagship);
const Model kSovietIronclad("SovietIronclad", [](Kit& kit) { Ironclad(kit, plans::kIronclad); });
const Model kSovietPaddleGunboat("SovietPaddleGunboat", [](Kit& kit) { PaddleGunboat(kit, Side::kSoviet); });
const Model kSovietTransport("SovietTransport", [](Kit& kit) { Transport(kit, Side::kSoviet); });
const Model kSovietSchooner("SovietSchooner", Schooner);
const Model kSovietTorpedoBoat("SovietTorpedoBoat", [](Kit& kit) { TorpedoBoat(kit, Side::kSoviet); });
const Model kSovietGunboat("SovietGunboat", [](Kit& kit) { Gunboat(kit, Side::kSoviet); });
const Model kSovietBarge("SovietBarge", [](Kit& kit) { Barge(kit, Side::kSoviet); });
const Model kFlatboat("Flatboat", Flatboat);

const Model kDeckGunMount("DeckGunMount", [](Kit& kit) {
  kit.NotFar().Rod(kGunMetal, {0, -1.3f, 0}, {0, -0.1f, 0}, 0.42f, 0.2f);
  // The outline doubles back on itself to make a thin shield that is open behind: 0.08 thick
  // across the front, between 0.42 and 0.5, with its wings swept back to -0.1.
  kit.NotFar().Capped(kSnow).ExtrudeY(
      kArmourGrey, {{-0.75f, -0.1f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.75f, -0.1f}, {0.45f, 0.42f}, {-0.45f, 0.42f}},
      -0.6f, 0.5f);
  kit.Near().Wheel(kBrass, {0.35f, -0.2f, -0.3f}, 0.16f, 0.04f, 6);
});

const Model kShipTurret("ShipTurret", [](Kit& kit) {
  kit.NotFar().Rod(kGunMetal, {0, -1.3f, -0.4f}, {0, -0.8f, -0.4f}, 1.8f, {}, 12);
  kit.Capped(kSnow, 25).Box(kSovietNavy.Upperworks, {0, 0, -0.7f}, {3.2f, 1.7f, 4},
                            {.Top = {0.75f, 0.7f}, .Shift = {0, -0.4f}, .Bevel = 0.3f});
});

const Model kDeckGunBarrel("DeckGunBarrel", [](Kit& kit) {
  // The muzzle lies at 2.6 from the trunnion, the figure that MountGun passes to AddFieldGun.
  // Change the two together, as with the 4.6 of the turret's barrel and AddHeavyGun.
  kit.NotFar().Rod(kGunMetal, {0, 0, 0}, {0, 0, 2.6f}, 0.13f, 0.08f);
  kit.Near().Box(kIron, {0, 0, -0.35f}, {0.32f, 0.32f, 0.9f});
});

const Model kShipTurretBarrel("ShipTurretBarrel", [](Kit& kit) {
  kit.Rod(kGunMetal, {0, 0, 0}, {0, 0, 4.6f}, 0.27f, 0.16f);
  kit.NotFar().Rod(kCanvas, {0, 0, 0.6f}, {0, 0, 1.7f}, 0.55f, 0.27f);
});

const Model kShipMortarBed("ShipMortarBed", [](Kit& kit) {
  kit.NotFar().Rod(kDarkWood, kZero, kUp * 0.15f, 1.15f, {}, 12);
  // After scaling, the cheeks reach 0.85 x 0.6 = 0.51 above the deck, a little higher than the
  // 0.42 at which MountMortar hangs the barrel between them.
  kit.NotFar().Scaled(0.6f).Mirrored().ExtrudeX(kIron, {{-0.8f, 0.15f}, {0.8f, 0.15f}, {0.3f, 0.85f}, {-0.25f, 0.85f}},
                                                0.48f, 0.62f);
});

const Model kShipMortarBarrel("ShipMortarBarrel", [](Kit& kit) {
  // The profile goes up the outside to the mouth and then back down inside, which leaves a real
  // bore. Scaled, the mouth is at 0.66 and the floor of the bore at 0.3.
  kit.Scaled(0.6f).LatheZ(
      kGunMetal, {{0, -0.5f}, {0.35f, -0.35f}, {0.46f, 0}, {0.42f, 1.1f}, {0.22f, 1.1f}, {0.2f, 0.5f}, {0, 0.5f}});
});

const Model kSidePaddles("SidePaddles", [](Kit& kit) { PaddleWheel(kit.Mirrored(), 2.5f, 3.9f, 5.4f); });
const Model kSternPaddle("SternPaddle", [](Kit& kit) { PaddleWheel(kit, 1.9f, -2.5f, 2.5f); });

const Model kShipScrew("ShipScrew", [](Kit& kit) {
  // A blade is 0.7 long and centred 0.35 out, so its root lies on the shaft. The 30 degrees give
  // it pitch, and it is turned after being placed within the ring of three.
  kit.Near().Around(3, kForward).At({0, 0.35f, 0}, {0, 30, 0}).Box(kBrass, kZero, {0.35f, 0.7f, 0.04f});
});

const Model kShipRudder("ShipRudder", [](Kit& kit) {
  kit.NotFar().ExtrudeX(kIron, {{-1, 0}, {-1, 1.1f}, {0.3f, 1.1f}, {0.9f, 0}}, -0.06f, 0.06f);
});

const Model kSparTorpedo("SparTorpedo", [](Kit& kit) {
  kit.NotFar().Rod(kPlank, {0, 1.5f, 4.5f}, {0, 0.8f, 9}, 0.08f, {}, 5);
  // The charge sits on the spar's far end and dips 9 degrees to follow it: the spar falls 0.7 over
  // 4.5, which is about 8.8 degrees.
  kit.NotFar()
      .At({0, 0.8f, 9}, {9, 0, 0})
      .LatheZ(kSovietRed, {{0, -0.5f}, {0.28f, -0.3f}, {0.28f, 0.4f}, {0, 0.85f}}, 8);
});

const Model kSparRopes("SparRopes", [](Kit& kit) {
  // The mirrored pair and the stay below end at one point, just short of the spar's tip. Moving
  // the spar means moving that point in both lines.
  kit.Near().Mirrored().Open().Rod(kRope, {1.2f, 1.2f, 4}, {0, 0.9f, 8.6f}, 0.02f, {}, 3);
  kit.Near().Open().Rod(kRope, {0, 3.6f, 2.3f}, {0, 0.9f, 8.6f}, 0.02f, {}, 3);
});

// Its component scales it by some hundreds.
const Model kShipHealthBar("ShipHealthBar", [](Kit& kit) {
  kit.Grain(0).Glowing().Sheet(Colour::Hex(0x7fd06a),
                               {{-0.006f, -0.01f, 0}, {0.006f, -0.01f, 0}, {0.006f, 0.01f, 0}, {-0.006f, 0.01f, 0}});
});

}  // namespace motti::models
