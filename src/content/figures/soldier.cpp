/*
 * Assembles a man from his outfit: the jointed pieces, the hands that the rules use, his gear and
 * the plain mesh that replaces the joints at a distance. AddSoldierFigure goes in order of need,
 * since hands hang from Aim, gear from chest, hips and Aim, and the rig poses all of them as soon
 * as it is made. After that the rig moves the pieces, and a Slump waits, switched off, for his
 * death.
 */
#include "content/figures/soldier.h"

#include "content/figures/garments.h"
#include "content/figures/piece.h"
#include "content/figures/slump.h"
#include "content/figures/soldier_rig.h"
#include "content/models/hand_tools.h"

namespace motti {
namespace {

constexpr float kJointedWithin = 60;  // metres

// Where the rules put the weapon within each hand.
constexpr Vec3 kInLeftHand{-0.33f, 0.2f, 0.015f};
constexpr Vec3 kInLeftHandAngles{105, 50, 335};
constexpr Vec3 kInRightHand{-0.316f, -0.235f, -0.017f};
constexpr Vec3 kInRightHandAngles{254.4f, 94.8f, 156.4f};

// A hand so placed that a weapon with this pose in it lies at `aim` and points along it.
Object& AddHand(Object& aim, std::string_view name, Vec3 weapon_position, Vec3 weapon_angles) {
  // The hand gets the inverse of the weapon's pose, so the two cancel out. With no turn, a weapon
  // at {-0.33, 0.2, 0.015} puts the hand at {0.33, -0.2, -0.015}, and their sum is Aim's own
  // origin.
  const Quat undone = Inverse(FromAngles(weapon_angles));
  Object& hand = aim.AddChild(name, -Rotate(undone, weapon_position));
  hand.SetLocalRotation(undone);
  return hand;
}

SoldierJoints AddJoints(Object& armature, const Outfit& outfit) {
  const Garments& garments = GarmentsOf(outfit.Clothes);
  // The first of a pair is the left one, as the rig's side 0 is.
  const auto pair = [&](const Model& look) {
    return SoldierJoints::Pair{&AddPiece(armature, look), &AddPiece(armature, look)};
  };
  // The pieces are all direct children of the armature, not of one another, because the rig works
  // out each place in the armature's frame.
  return {.Hips = &AddPiece(armature, garments.Hips.Look),
          .Chest = &AddPiece(armature, garments.Chest.Look),
          .Head = &AddPiece(armature, HeadIn(outfit.Hat)),
          .UpperArms = pair(garments.UpperArm.Look),
          .Forearms = pair(garments.Forearm.Look),
          .Thighs = pair(garments.Thigh.Look),
          .Shins = pair(garments.Shin.Look),
          .Boots = pair(garments.Boot.Look),
          .Skis = outfit.Skis ? pair(models::kSki) : SoldierJoints::Pair{},
          .Aim = &armature.AddChild("Aim"),
          .Held = &armature.AddChild("Held").Add<ModelView>()};
}

void AddGear(SoldierFigure& figure, const SoldierJoints& joints, const Outfit& outfit) {
  if (outfit.Pack) AddPiece(*joints.Chest, models::kKnapsack);
  if (outfit.RedCross) AddPiece(*joints.Chest, models::kDoctorsBag);
  if (outfit.Sidearm) {
    figure.Pistol = joints.Aim->AddChild("Pistol");
    // A hidden pistol is never chosen as the thing in hand, though its holster still shows on the
    // belt.
    figure.Pistol->SetShown(outfit.Weapon != &weapons::kRammer);
    figure.BeltPistol = AddPiece(*joints.Hips, models::kHolster, {0.2f, 0.07f, 0});
  }
  if (outfit.Saber) {
    figure.Saber = joints.Aim->AddChild("Saber");
    figure.BeltSaber = AddPiece(*joints.Hips, models::kScabbard, {-0.22f, 0.03f, 0.05f});
  }
  if (outfit.Skis) {
    figure.SkiPoleLeft = AddPiece(*figure.Armature, models::kSkiPole);
    figure.SkiPoleRight = AddPiece(*figure.Armature, models::kSkiPole);
    figure.SkiPolesOnBack = AddPiece(*joints.Chest, models::kSlungSkiPoles);
    figure.SkiPolesOnBack->Hide();
  }
}

}  // namespace

SoldierFigure AddSoldierFigure(Object& man, const Outfit& outfit) {
  SoldierFigure figure;
  figure.Armature = man.AddChild("Armature");
  SoldierJoints joints = AddJoints(*figure.Armature, outfit);
  figure.LeftHand = AddHand(*joints.Aim, "LeftHand", kInLeftHand, kInLeftHandAngles);
  figure.RightHand = AddHand(*joints.Aim, "RightHand", kInRightHand, kInRightHandAngles);
  // The same pose that AddHand undid, so the weapon lands on Aim and points along it.
  figure.Weapon = figure.RightHand->AddChild("Weapon", kInRightHand, kInRightHandAngles);
  figure.Muzzle = joints.Held->Self().AddChild("Muzzle");
  AddGear(figure, joints, outfit);

  figure.Mesh = AddPiece(man, GarmentsOf(outfit.Clothes).Distant.Look);
  figure.FarView = figure.Mesh->Get<ModelView>();
  figure.FarView->StandInFor(*figure.Armature, kJointedWithin);

  joints.Fall = &man.Add<Slump>(*figure.Armature, *figure.Mesh);
  joints.Fall->Disable();
  // Comes after the mesh, gear and Slump are in place, because the rig's constructor already asks
  // what is shown and moves the pieces.
  figure.Movement = man.Add<Animator>(std::make_unique<SoldierRig>(outfit, figure, joints));
  // Without this the rig would find him unloaded in his first frame.
  figure.Movement->SetBool("MusketLoaded", true);
  return figure;
}

}  // namespace motti
