/*
 * Builds the glove and sleeve models, then joins a weapon to the arms that hold it in front of the
 * player's eyes. Gloves hang from Body and ride along with the weapon, while sleeves hang from
 * Root, which stays put in the frame of the eyes. Pose moves Body first and then lays each arm
 * from where Body has come to rest. A Held has only pointers to its objects, so copies of it pose
 * the same pieces.
 */
#include "content/figures/held.h"

#include "content/figures/garments.h"
#include "content/figures/piece.h"
#include "content/models/palette.h"
#include "platform/render/kit.h"

namespace motti {
namespace {

using namespace palette;

constexpr Colour kGlove = kFur.MixedWith(kBlackLeather, 0.4f);
constexpr Vec3 kRightElbow{0.36f, -0.44f, -0.02f};
constexpr Vec3 kLeftElbow{-0.24f, -0.46f, 0.14f};
constexpr Vec3 kFistWrist{0.03f, -0.012f, -0.075f};
constexpr Vec3 kCupWrist{-0.034f, -0.045f, -0.055f};
constexpr Vec3 kMirror{-1, 1, 1};

// A right hand closed round an upright grip at the origin.
void Fist(const Kit& kit) {
  kit.Ball(kGlove, {0.026f, -0.002f, -0.025f}, {0.026f, 0.048f, 0.062f});
  for (int i = 0; i < 4; ++i) {
    // The fingers step down from 0.03 to -0.033 and reach forward from 0.038 to 0.026, so the
    // lowest is the shortest.
    const float y = 0.03f - 0.021f * i;
    const float reach = 0.038f - 0.004f * i;
    kit.Pipe(kGlove.Shaded(i % 2 == 0 ? 1.08f : 0.95f),
             {{0.032f, y, 0}, {0.026f, y, reach}, {-0.012f, y, reach}, {-0.026f, y, 0.008f}}, 0.0115f, 6);
  }
  kit.Pipe(kGlove.Shaded(1.1f),
           {{0.02f, 0.018f, -0.055f}, {-0.012f, 0.034f, -0.036f}, {-0.027f, 0.03f, 0}, {-0.026f, 0.026f, 0.018f}},
           0.013f, 6);
}

// A left hand cupped under a fore-end that runs along z.
void Cup(const Kit& kit) {
  kit.Ball(kGlove, {-0.012f, -0.02f, -0.012f}, {0.04f, 0.026f, 0.06f});
  for (int i = 0; i < 4; ++i) {
    const float z = 0.04f - 0.022f * i;
    kit.Pipe(kGlove.Shaded(i % 2 == 0 ? 1.08f : 0.95f),
             {{0, -0.024f, z - 0.01f}, {0.03f, -0.012f, z}, {0.034f, 0.02f, z + 0.006f}, {0.024f, 0.04f, z + 0.008f}},
             0.011f, 6);
  }
  kit.Pipe(kGlove.Shaded(1.1f),
           {{-0.03f, -0.022f, -0.04f}, {-0.036f, 0.004f, -0.01f}, {-0.031f, 0.024f, 0.025f}, {-0.027f, 0.028f, 0.05f}},
           0.013f, 6);
}

// From the wrist along +z.
void Sleeve(const Kit& kit, Uniform uniform) {
  const Colour coat = GarmentsOf(uniform).Colours.Coat;
  // Glove and cuff overlap between 0.03 and 0.04, which leaves no gap at the wrist. The coat
  // begins where the cuff ends, at 0.09.
  kit.LatheZ(kGlove, {{0.028f, -0.025f}, {0.037f, 0.04f}}, 8);
  kit.LatheZ(coat.Shaded(0.85f), {{0.046f, 0.03f}, {0.05f, 0.09f}}, 8);
  kit.Grain(0.06f).LatheZ(coat, {{0.044f, 0.09f}, {0.056f, 0.16f}, {0.053f, 0.2f}, {0.066f, 0.3f}, {0.075f, 0.75f}}, 8);
}

const Model kRightFist("Hand.RightFist", Fist);
// The mirror flips x alone. The constructor must flip the wrist and elbow to match, or the sleeve
// would miss this glove.
const Model kLeftFist("Hand.LeftFist", [](Kit& kit) { Fist(kit.Scaled(kMirror)); });
const Model kLeftCup("Hand.LeftCup", Cup);
const Model kFinnishSleeve("Hand.FinnishSleeve", [](Kit& kit) { Sleeve(kit, Uniform::kFinnishGrey); });
const Model kSovietSleeve("Hand.SovietSleeve", [](Kit& kit) { Sleeve(kit, Uniform::kSovietKhaki); });

Object& AddClosePiece(Object& parent, const Model& look) {
  Object& piece = AddPiece(parent, look);
  piece.Get<ModelView>()->CastsShadow = false;
  return piece;
}

}  // namespace

Held::Held(Object& parent, const HandWeapon& weapon, Side side, Hand hand)
    : Weapon(&weapon), Root(&parent.AddChild(weapon.Look->Name())), Body(&AddClosePiece(*Root, *weapon.Look)) {
  // These hang from Body so that they follow the weapon. Each stays null if the weapon lacks the
  // part.
  if (weapon.Bolt) Bolt = &AddClosePiece(*Body, *weapon.Bolt);
  if (weapon.Magazine) Magazine = &AddClosePiece(*Body, *weapon.Magazine);
  if (weapon.Bayonet) Bayonet = &AddClosePiece(*Body, *weapon.Bayonet);

  const Model& sleeve = *BySide(side, &kFinnishSleeve, &kSovietSleeve);
  const auto arm = [&](const Model& glove, Vec3 wrist, Vec3 elbow) {
    return Arm{&AddClosePiece(*Body, glove), &AddClosePiece(*Root, sleeve), wrist, elbow};
  };
  main_ = hand == Hand::kRight ? arm(kRightFist, kFistWrist, kRightElbow)
                               : arm(kLeftFist, kFistWrist * kMirror, kRightElbow * kMirror);
  // A haft runs through the fist, where a gun's grip leans only a little.
  main_.Glove->SetLocalAngles({weapon.Muzzle > 0 ? 22.0f : 80.0f, 0, 0});
  // Without a fore grip `other_` keeps its null pointers, so Pose must make the same test before
  // it poses that arm.
  if (weapon.Fore) other_ = arm(kLeftCup, kCupWrist, kLeftElbow);
  Root->Hide();
}

void Held::Pose(const Hold& hold, Vec3 grip_shift, Vec3 fore_shift) const {
  // PoseArm reads Body's place back, so Body has to be set first.
  Place(*Body, hold.At, FromAngles(hold.Angles));
  PoseArm(main_, Weapon->Grip + grip_shift);
  if (Weapon->Fore) PoseArm(other_, *Weapon->Fore + fore_shift);
}

void Held::PoseArm(const Arm& arm, Vec3 grip) const {
  arm.Glove->SetLocalPosition(grip);
  const Vec3 wrist =
      Body->LocalPosition() + Rotate(Body->LocalRotation(), grip + Rotate(arm.Glove->LocalRotation(), arm.Wrist));
  // The elbow gives only a direction. The sleeve keeps its length of 0.75 and runs on past it.
  Place(*arm.Sleeve, wrist, Facing(arm.Elbow - wrist));
}

}  // namespace motti
