/*
 * Shapes uniformed men out of jointed clothing pieces, hatted heads and carried gear, all drawn
 * through a Kit. One Cloth supplies the colours and cut for a whole set: the Garments constructor
 * binds it to a builder function for each piece, and a Uniform or Headgear value then indexes a
 * table of finished sets. Jointed pieces are drawn in their own joint's frame and run a little
 * past it, so that neighbours still overlap when the joint bends. The distant figure is drawn
 * whole from the ground up instead. The tables and the enums must keep the same order.
 */
#include "content/figures/garments.h"

#include <array>

#include "content/models/hand_tools.h"
#include "content/models/markings.h"
#include "content/models/palette.h"

namespace motti {
namespace {

using namespace palette;
using namespace build;

// Shared by the helmet itself and by the hat colour of the FinnishGrey set, so that the near and
// the distant man match.
constexpr Colour kFinnishHelmetPaint = kFinnishGreen.MixedWith(kIron, 0.4f);
constexpr Colour kHair = kDarkWood;

// A flat patch that faces forwards.
void Patch(const Kit& kit, Colour colour, Vec3 centre, Vec2 size) {
  // The corners lie half a size either side of the centre: a size of 0.05 by 0.045 reaches 0.025
  // sideways and 0.0225 up and down. The patch has no thickness, so the z of the centre is what
  // lifts it clear of the surface beneath.
  const Vec2 half = size * 0.5f;
  kit.At(centre).Face(colour, {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}},
                      kForward);
}

// Drawn from the waist. The coat starts 0.04 below it to overlap the hips, and ends at 0.5, the
// height of kNeck.
void Chest(const Kit& kit, const Cloth& cloth) {
  kit.Open().Column(cloth.Coat, {{-0.04f, {0.33f, 0.24f}, 0, 0.35f},
                                 {0.26f, {0.39f, 0.28f}, 0.005f, 0.45f},
                                 {0.43f, {0.42f, 0.23f}, 0, 0.4f},
                                 {0.5f, {0.14f, 0.13f}}});
  kit.NotFar().Open().Column(cloth.Collar, {{0.455f, {0.23f, 0.21f}}, {0.535f, {0.16f, 0.17f}, -0.008f}}, 6);
  const Kit near = kit.Near();
  // A frame laid along the front of the coat, which comes forward from z 0.12 at y -0.04 to 0.145
  // at y 0.26, a slope of nearly 5 degrees. Flat patches drawn in it follow the cloth.
  const Kit front = near.At({0, 0, 0.119f}, {4.6f, 0, 0});
  if (cloth.Officer) {
    near.Mirrored().Beam(kGold, {0.1f, 0.482f, 0}, {0.2f, 0.448f, 0}, {0.055f, 0.012f});
    // Not mirrored, unlike the soldier's straps: an officer has one strap, slanting across the
    // chest.
    Patch(front.At({0, 0.14f, 0.004f}, {0, 0, -32}), cloth.Belt, kZero, {0.035f, 0.34f});
  } else {
    Patch(front.Mirrored(), cloth.Belt, {0.075f, 0.13f, 0.002f}, {0.028f, 0.28f});
    // Above y 0.26 the chest falls back again, so the strap needs a second piece that leans the
    // other way. The lower piece ends at 0.13 + 0.14 = 0.27 in its frame, which leaves a small
    // overlap at the bend.
    near.Mirrored()
        .At({0.075f, 0.26f, 0.142f}, {-9, 0, 0})
        .Face(cloth.Belt, {{-0.014f, 0, 0}, {0.014f, 0, 0}, {0.03f, 0.175f, 0}, {0.002f, 0.175f, 0}}, kForward);
  }
  Patch(front.Repeated(3, {0, 0.085f, 0}), cloth.Officer ? kGold : cloth.Coat.Shaded(0.6f), {0, 0.07f, 0.002f},
        {0.018f, 0.018f});
}

void Hips(const Kit& kit, const Cloth& cloth) {
  // A longer coat spreads more at the hem, and more in depth than in width. A length of 0.2 gives
  // a flare of 0.06 and a hem of 0.446 by 0.35; a length of 0.4 gives 0.482 by 0.41.
  const float flare = cloth.CoatLength * 0.3f;
  kit.Column(cloth.Coat.Shaded(0.95f), {{-cloth.CoatLength, {0.41f + flare * 0.6f, 0.29f + flare}, 0, 0.35f},
                                        {0.07f, {0.335f, 0.245f}, 0, 0.35f}});
  // The belt hides the seam with the chest. The waist is 0.1 above the hips, so the chest's lower
  // edge comes to 0.06 here, just under the top of this coat at 0.07, and the belt spans 0.055 to
  // 0.115.
  kit.NotFar().Open().Column(cloth.Belt, {{0.055f, {0.355f, 0.265f}, 0, 0.35f}, {0.115f, {0.35f, 0.26f}, 0, 0.35f}});
  Patch(kit.Near(), kBrass, {0, 0.085f, 0.128f}, {0.05f, 0.045f});
  if (!cloth.Officer) kit.Near().Mirrored().Box(cloth.Belt, {0.1f, 0.06f, 0.135f}, {0.09f, 0.085f, 0.05f});
}

void UpperArm(const Kit& kit, const Cloth& cloth) {
  // Points are radius, then height. A radius of 0 closes each end in a blunt tip, 0.04 beyond the
  // elbow and 0.058 above the shoulder, which fills the joint when the arm bends.
  kit.Open().Lathe(cloth.Coat, {{0, -kUpperArm - 0.04f}, {0.057f, -kUpperArm}, {0.072f, 0.01f}, {0, 0.058f}}, 6);
}

void Forearm(const Kit& kit, const Cloth& cloth) {
  kit.Lathe(cloth.Coat, {{0.05f, 0.07f - kForearm}, {0.058f, 0.02f}}, 6);
  // The hand is centred at -0.305 and its top reaches -0.2475, just inside the sleeve that ends at
  // -0.25. Moving either one alone can open a gap at the wrist.
  kit.Box(cloth.Gloves, {0, 0.015f - kForearm, 0}, {0.07f, 0.115f, 0.085f}, {.Top = {0.85f, 0.75f}});
}

void Thigh(const Kit& kit, const Cloth& cloth) {
  // The lower tip passes the knee by 0.06. The upper edge at 0.03 ends inside the hips piece,
  // which reaches 0.07.
  kit.Open().Lathe(cloth.Trousers, {{0, -kThigh - 0.06f}, {0.074f, -kThigh}, {0.088f, -0.12f}, {0.07f, 0.03f}}, 6);
}

void Shin(const Kit& kit, const Cloth& cloth) {
  kit.Open().Lathe(cloth.Trousers, {{0.066f, -0.12f}, {0.073f, 0.02f}}, 6);
  // The boot's shaft begins at -0.1, above the trouser end at -0.12, and is the wider of the two
  // there, so the trousers look tucked in. It runs 0.02 past the ankle into the boot.
  kit.Open().Lathe(cloth.Boots, {{0.052f, -kShin - 0.02f}, {0.072f, -0.1f}}, 6);
}

void Boot(const Kit& kit, const Cloth& cloth) {
  // The box is 0.1 high about -0.03, so its sole is at -0.08, exactly kAnkleHeight below the
  // joint.
  kit.Box(cloth.Boots, {0, 0.05f - kAnkleHeight, 0.055f}, {0.11f, 0.1f, 0.27f},
          {.Top = {0.8f, 0.55f}, .Shift = {0, -0.05f}});
}

void Distant(const Kit& kit, const Cloth& cloth) {
  const Kit open = kit.Open();
  // The legs stop at 0.8 and rely on the coat to hide their tops. The hem is at kHipHeight less
  // the coat length: 0.73 for the default 0.2, and 0.79 for the labourer's 0.14. A coat shorter
  // than 0.13 would leave a gap.
  open.Mirrored().Rod(cloth.Boots.MixedWith(cloth.Trousers, 0.5f), {0.11f, 0, 0}, {0.09f, 0.8f, 0}, 0.085f, 0.13f, 3);
  // A coat that flares below the belt and narrows to the shoulders, with the arms apart from it, reads as a man and not
  // as a slab.
  open.Column(cloth.Coat,
              {{kHipHeight - cloth.CoatLength, {0.46f, 0.36f}, 0, 1},
               {kHipHeight + 0.05f, {0.36f, 0.26f}, 0, 1},
               {1.42f, {0.42f, 0.28f}, 0, 1},
               {1.56f}},
              4);
  // A darker shade sets the arms off from the body. They start at 1.43, close to where kHipHeight,
  // kWaist and kShoulder put the joint, at 1.44.
  open.Mirrored().Rod(cloth.Coat.Shaded(0.85f), {0.25f, 1.43f, 0}, {0.27f, 0.97f, 0.08f}, 0.07f, 0.05f, 3);
  open.Lathe(kSkin, {{0.1f, 1.5f}, {0.13f, 1.68f}}, 4);
  open.Lathe(cloth.Hat, {{0.19f, 1.66f}, {0.12f, 1.8f}, {0, 1.83f}}, 4);
  open.Rod(kDarkWood, {0.2f, 1, 0.15f}, {-0.4f, 1.5f, 0.45f}, 0.06f, 0, 3);
}

void Head(const Kit& kit) {
  kit.Open().Column(kSkin, {{-0.01f, {0.1f, 0.1f}},
                            {0.035f, {0.135f, 0.17f}, 0.018f, 0.2f},
                            {0.11f, {0.175f, 0.205f}, 0.008f, 0.2f},
                            {0.2f, {0.17f, 0.2f}, 0.008f, 0.2f}});
  const Kit near = kit.Near().Grain(0);
  // The nose: a ring of three points drawn up to a single one at the brow.
  near.Open().Loft(kSkin.Shaded(0.93f),
                   {{{-0.02f, 0.085f, 0.098f}, {0, 0.09f, 0.128f}, {0.02f, 0.085f, 0.098f}}, {{0, 0.15f, 0.103f}}});
  Patch(near.Mirrored(), kBlack, {0.031f, 0.133f, 0.1062f}, {0.019f, 0.014f});
  Patch(near, kSkin.MixedWith(kRedOchre, 0.55f), {0, 0.062f, 0.103f}, {0.046f, 0.008f});
  // Slightly wider than the skull but set back, so the hair shows at the sides and the nape and
  // leaves the face free.
  kit.NotFar().Open().Column(kHair, {{0.06f, {0.13f, 0.11f}, -0.035f, 0.3f},
                                     {0.115f, {0.182f, 0.14f}, -0.027f, 0.3f},
                                     {0.19f, {0.182f, 0.17f}, -0.012f, 0.3f}});
}

// Tilted back, so that the brim shades the eyes and covers the nape.
void Helmet(const Kit& kit, Colour paint, float skirt) {
  // A larger skirt brings the rim lower. It is negated to give the first section's height, so it
  // must stay above -0.02 to keep the sections in rising order.
  kit.At({0, 0.165f, 0.005f}, {-11, 0, 0})
      .Column(
          paint,
          {{-skirt, {0.255f, 0.29f}}, {0.02f, {0.22f, 0.25f}}, {0.085f, {0.18f, 0.205f}}, {0.125f, {0.07f, 0.08f}}});
}

void Cockade(const Kit& kit, Vec3 at) { models::Roundel(kit.Near().At(at).Scaled({1, 1, 0.15f}), 0.019f); }

void RedStar(const Kit& kit, Vec3 at, float radius = 0.026f) { models::Star(kit.Near().At(at), kSovietRed, radius); }

void FurCap(const Kit& kit, Colour crown, Colour fur) {
  kit.Column(crown, {{0.165f, {0.2f, 0.225f}, 0.005f, 0.3f}, {0.275f, {0.18f, 0.2f}, 0.005f, 0.2f}});
  const Kit flaps = kit.NotFar().Grain(0.08f);
  // The front flap's face is at 0.11 + 0.02 = 0.13. Badges for this cap sit at z 0.131, so moving
  // the flap means moving them too.
  flaps.Box(fur, {0, 0.212f, 0.11f}, {0.17f, 0.095f, 0.04f}, {.Top = {0.85f, 1}});
  flaps.Mirrored().Box(fur, {0.096f, 0.155f, -0.015f}, {0.03f, 0.17f, 0.1f}, {.Top = {1.3f, 1.7f}});
  flaps.Box(fur, {0, 0.175f, -0.1f}, {0.17f, 0.13f, 0.035f});
}

void Peak(const Kit& kit, Colour colour) {
  // The front edge is 0.023 lower than the back one. Both officers' caps, the pointed cap and the
  // cloth cap share this shape and its place on the head.
  kit.NotFar().Sheet(
      colour, {{-0.08f, 0.175f, 0.07f}, {-0.06f, 0.152f, 0.16f}, {0.06f, 0.152f, 0.16f}, {0.08f, 0.175f, 0.07f}});
}

void PeakedCap(const Kit& kit, Colour crown, Colour band) {
  kit.Open().Column(band, {{0.165f, {0.19f, 0.22f}, 0.008f}, {0.215f, {0.19f, 0.22f}, 0.008f}});
  // The crown starts inside the top of the band, at about 0.2 against 0.215, so that tilting it
  // back opens no gap at the front.
  kit.At({0, 0.21f, 0.008f}, {-7, 0, 0})
      .Column(crown, {{-0.01f, {0.18f, 0.21f}}, {0.035f, {0.255f, 0.28f}}, {0.06f, {0.16f, 0.18f}}});
  Peak(kit, kBlackLeather);
}

void Hat(const Kit& kit, Headgear hat) {
  // There is no default case: a Headgear value without a case of its own would leave the head
  // bare.
  switch (hat) {
    case Headgear::kFinnishHelmet:
      return Helmet(kit, kFinnishHelmetPaint, 0.025f);
    case Headgear::kWhiteHelmet:
      return Helmet(kit, kWhitewash, 0.025f);
    case Headgear::kFinnishFurCap:
      FurCap(kit, kFinnishGrey, kFur.MixedWith(kSnowSuit, 0.45f));
      return Cockade(kit, {0, 0.215f, 0.131f});
    case Headgear::kFinnishOfficerCap:
      PeakedCap(kit, kFinnishGrey, kNeedles);
      return Cockade(kit, {0, 0.2f, 0.113f});
    case Headgear::kSovietHelmet:
      Helmet(kit, kSovietGreen, 0.005f);
      // RedStar takes a place but no angle, so the kit is moved and leaned back to the helmet's
      // slope first, and the star goes at the origin of that frame.
      return RedStar(kit.At({0, 0.238f, 0.102f}, {-29, 0, 0}), kZero);
    case Headgear::kSovietFurCap:
      FurCap(kit, kKhaki, kFur);
      return RedStar(kit, {0, 0.212f, 0.131f});
    case Headgear::kPointedCap:
      kit.Column(kKhaki.Shaded(0.85f),
                 {{0.16f, {0.2f, 0.23f}, 0.005f}, {0.24f, {0.18f, 0.21f}, 0.005f}, {0.3f, {0.06f, 0.07f}}, {0.37f}});
      kit.NotFar().Box(kKhaki.Shaded(0.8f), {0, 0.11f, -0.045f}, {0.195f, 0.13f, 0.13f});
      Peak(kit, kKhaki.Shaded(0.7f));
      return RedStar(kit.At({0, 0.21f, 0.107f}, {-7, 0, 0}), kZero, 0.04f);
    case Headgear::kSovietOfficerCap:
      PeakedCap(kit, kKhaki, kSovietRed);
      // Drawn directly, since RedStar fixes the colour.
      return models::Star(kit.Near().At({0, 0.195f, 0.111f}), kGold, 0.018f);
    case Headgear::kClothCap:
      kit.Column(kOldWood,
                 {{0.165f, {0.19f, 0.22f}, 0.005f}, {0.205f, {0.22f, 0.26f}, 0.02f}, {0.245f, {0.13f, 0.15f}}});
      return Peak(kit, kOldWood.Shaded(0.8f));
  }
}

Model Hatted(std::string_view name, Headgear hat) {
  // The hat is captured by value because the builder outlives this call.
  return Model(name, [hat](Kit& kit) {
    Head(kit);
    Hat(kit, hat);
  });
}

// In the order of Headgear.
const std::array kHeads{Hatted("Head.FinnishHelmet", Headgear::kFinnishHelmet),
                        Hatted("Head.WhiteHelmet", Headgear::kWhiteHelmet),
                        Hatted("Head.FinnishFurCap", Headgear::kFinnishFurCap),
                        Hatted("Head.FinnishOfficerCap", Headgear::kFinnishOfficerCap),
                        Hatted("Head.SovietHelmet", Headgear::kSovietHelmet),
                        Hatted("Head.SovietFurCap", Headgear::kSovietFurCap),
                        Hatted("Head.PointedCap", Headgear::kPointedCap),
                        Hatted("Head.SovietOfficerCap", Headgear::kSovietOfficerCap),
                        Hatted("Head.ClothCap", Headgear::kClothCap)};

// In the order of Uniform: coat, trousers, collar, belt, gloves, boots, hat.
const std::array kGarments{
    Garments("FinnishGrey", {kFinnishGrey, kFinnishGrey.Shaded(0.82f), kFinnishGreen, kLeather, kFur, kBlackLeather,
                             kFinnishHelmetPaint}),
    Garments("FinnishSnow", {kSnowSuit, kSnowSuit.Shaded(0.92f), kSnowSuit.Shaded(0.85f), kLeather, kFinnishGrey,
                             kLeather, kWhitewash, 0.26f}),
    Garments("FinnishOfficer", {kFinnishGrey.Shaded(1.1f), kFinnishGrey.Shaded(0.7f), kNeedles, kLeather, kLeather,
                                kBlackLeather, kFinnishGrey, 0.2f, true}),
    Garments("SovietKhaki",
             {kKhaki, kKhaki.Shaded(0.8f), kKhaki.Shaded(0.78f), kLeather, kFur, kBlackLeather, kSovietGreen, 0.35f}),
    Garments("SovietOfficer", {kKhaki.MixedWith(kSovietGreen, 0.4f), kFinnishBlue.MixedWith(kTar, 0.65f),
                               kSovietRed.Shaded(0.8f), kLeather, kLeather, kBlackLeather, kKhaki, 0.24f, true}),
    Garments("Labourer", {kLog.MixedWith(kOldWood, 0.5f), kTar.MixedWith(kOldWood, 0.4f), kCanvas, kRope, kSkin, kFur,
                          kOldWood, 0.14f}),
    Garments("Overseer", {kTar.MixedWith(kArmourGrey, 0.4f), kTar, kFur, kBlackLeather, kBlackLeather, kBlackLeather,
                          kFur, 0.4f, true})};

}  // namespace

// Inside the class the members hide the builder functions of the same names, hence the motti::
// prefix. A Cloth may leave out its last two values: FinnishGrey does, and gets a coat length of
// 0.2 and no officer's dress.
Garments::Garments(const std::string& name, const Cloth& cloth)
    : Colours(cloth),
      Chest(NamedModel::Of(name + ".Chest", motti::Chest, cloth)),
      Hips(NamedModel::Of(name + ".Hips", motti::Hips, cloth)),
      UpperArm(NamedModel::Of(name + ".UpperArm", motti::UpperArm, cloth)),
      Forearm(NamedModel::Of(name + ".Forearm", motti::Forearm, cloth)),
      Thigh(NamedModel::Of(name + ".Thigh", motti::Thigh, cloth)),
      Shin(NamedModel::Of(name + ".Shin", motti::Shin, cloth)),
      Boot(NamedModel::Of(name + ".Boot", motti::Boot, cloth)),
      Distant(NamedModel::Of(name + ".Distant", motti::Distant, cloth)) {}

// The enum's value is the index, so a new Uniform needs its set at the same place in kGarments. A
// value past the end makes at() throw std::out_of_range.
const Garments& GarmentsOf(Uniform uniform) { return kGarments.at(static_cast<size_t>(uniform)); }

// Indexed like the garments, with the same need for matching order.
const Model& HeadIn(Headgear hat) { return kHeads.at(static_cast<size_t>(hat)); }

namespace models {

const Model kKnapsack("Gear.Knapsack", [](Kit& kit) {
  kit.Box(kCanvas.Shaded(0.85f), {0, 0.23f, -0.19f}, {0.29f, 0.3f, 0.14f}, {.Top = {0.9f, 0.8f}, .Shift = {0, 0.015f}});
  kit.NotFar().Wheel(kOldWood, {0, 0.42f, -0.18f}, 0.055f, 0.37f, 6);
  // Patch can only face forwards, so the frame is turned by 180 degrees to put the straps on the
  // back of the pack. Their lift of 0.002 then points backwards as well.
  Patch(kit.Near().At({0, 0.23f, -0.247f}, {-5.5f, 180, 0}).Mirrored(), kLeather, {0.07f, 0, 0.002f}, {0.025f, 0.29f});
});

const Model kDoctorsBag("Gear.DoctorsBag", [](Kit& kit) {
  // The same bag is drawn twice: at full size on the back, turned round so that its cross faces
  // behind him, and as a small flattened one on the chest.
  for (const Kit& bag :
       {kit.At({0, 0.24f, -0.17f}, {0, 180, 0}), kit.At({0.07f, 0.27f, 0.135f}).Scaled({0.55f, 0.55f, 0.3f})}) {
    bag.Box(kWhite, kZero, {0.26f, 0.24f, 0.1f});
    Patch(bag.NotFar(), kSovietRed, {0, 0, 0.054f}, {0.16f, 0.05f});
    Patch(bag.NotFar(), kSovietRed, {0, 0, 0.054f}, {0.05f, 0.16f});
  }
});

const Model kSlungSkiPoles("Gear.SlungSkiPoles", [](Kit& kit) {
  // The poles are set 0.05 apart across the back, and each is then tilted in the same way.
  kit.Repeated(2, {0.05f, 0, 0}).At({0.15f, 0.75f, -0.16f}, {72, -90, 0}).Add(kSkiPole);
});

}  // namespace models
}  // namespace motti
