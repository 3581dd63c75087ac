/*
 * Puts together the templates for mines, rubble, docks and naval strongholds, and sets ships on
 * the water. Each pair of templates shares one Build function and differs by the argument passed
 * to it: the CSA and CSN ones are Finnish, the Union ones Soviet. A Build function adds the
 * control component, fills in its references, and hangs looks, colliders and watch spheres on the
 * root or its children. LaunchShip and BerthShip need a NavyManager already in place, since they
 * enlist the ship through its Instance.
 */
#include "content/naval/harbours.h"

#include "common/layers.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/models/flags.h"
#include "content/naval/harbour_models.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "naval/dock_control.h"
#include "naval/dock_detect.h"
#include "naval/ironclad_control.h"
#include "naval/naval_stronghold_control.h"
#include "naval/naval_stronghold_detect.h"
#include "naval/navy_manager.h"
#include "naval/rubble_control.h"
#include "naval/text3d_rot_to_cam_naval.h"
#include "naval/torpedo_mine_control.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"

namespace motti {
namespace {

// Radii of the watch spheres. The dock's is centred on the pier's head at z = 62, so it runs from
// 3 m behind the root to 127 m out and takes in the place where new ships appear.
constexpr float kDockWaters = 65;
constexpr float kStrongholdWaters = 170;

const Template kMineExplosionBlast("MineExplosionBlast",
                                   [](Object& root) { AddEffect(root, "Fire", effects::kFireball); });
const Template kMineExplosionShockwave("MineExplosionShockwave",
                                       [](Object& root) { AddEffect(root, "Water", effects::kSplash).Scale = 2.5f; });
const Template kMineExplosionSmoke("MineExplosionSmoke",
                                   [](Object& root) { AddEffect(root, "Smoke", effects::kMediumBurstSmoke); });

// Gives back the label's object, so that a caller can change its Sign afterwards, as mines and
// rubble do to double the line height.
Object& AddFloatingLabel(Object& parent, const char* text, Colour colour) {
  Object& label = parent.AddChild("Label", kUp * 3.0f);
  Sign& sign = label.Add<Sign>(text);
  sign.LineHeight = 0.06f;
  sign.Tint = colour;
  label.Add<Text3dRotToCamNaval>();
  return label;
}

void BuildMine(Object& root, Side side) {
  root.SetTag(tags::kMine);
  TorpedoMineControl& mine = root.Add<TorpedoMineControl>();
  mine.Faction = side;
  mine.CapsuleCol = root.Add<Collider>(Shape::Capsule(0.6f, 2.4f));
  mine.MineMeshes = root.AddChild("MineMeshes").Add<ModelView>(models::kSeaMine).Self();
  // The label hangs from the mesh object, not the root, so MineMeshes must be set before this line
  // reads it.
  mine.TextDisplay = AddFloatingLabel(*mine.MineMeshes, "!", Colour::Hex(0xff5a3c));
  mine.TextDisplay->Get<Sign>()->LineHeight = 0.12f;
  mine.ExplosionAudioSource = AddSound(root, SoundKind::kBlast, clips::kWaterExplosion);
  // Switched off at once, so that laying a mine does not sound its explosion.
  mine.ExplosionAudioSource->Disable();
  mine.MineExplosionBlastPrefab = &kMineExplosionBlast;
  mine.MineExplosionShockwavePrefab = &kMineExplosionShockwave;
  mine.MineExplosionSmokePrefab = &kMineExplosionSmoke;
}

void BuildRubble(Object& root, bool iron) {
  root.Add<RubbleControl>().IronRubble = iron;
  root.Add<ModelView>(iron ? models::kFloatingScrap : models::kFloatingTimber);
  AddFloatingLabel(root, "+", Colour::Hex(0xe8a33d)).Get<Sign>()->LineHeight = 0.12f;
}

// A sphere on the ship detectors' layer. It does nothing with what enters until the caller adds a
// detector to the object given back and points it at its control.
Object& AddShipWatch(Object& parent, const char* name, Vec3 centre, float radius) {
  Object& waters = parent.AddChild(name, centre);
  waters.SetLayer(layers::kShipDetectors);
  waters.Add<Trigger>(Shape::Sphere(radius));
  return waters;
}

void BuildDock(Object& root, Side side) {
  const Vec3 size = models::kPierSize;
  root.Add<ModelView>(models::kPier);
  // The box is 4 m deep with its top at size.y, so it reaches from the planks at 0.85 m down to
  // 3.15 m under water.
  root.Add<Collider>(Shape::Box({size.x, 4, size.z}, {0, size.y - 2, size.z / 2}));
  // The jib points along +z before the turn. It swings to the side where this navy's ships appear:
  // +50 degrees towards x = 14 for the Finnish dock, -50 towards x = -14 for the Soviet one.
  Object& crane = root.AddChild("Crane", {0, size.y, size.z - 2.5f}, {0, BySide(side, 50.0f, -50.0f), 0});
  crane.Add<ModelView>(models::kDockCrane);
  crane.Add<Collider>(Shape::Box({2.6f, 2, 2.6f}, kUp));

  DockControl& dock = root.Add<DockControl>();
  dock.Faction = side;
  dock.ShipSpawnPos = root.AddChild("ShipSpawnPos", {BySide(side, 14.0f, -14.0f), 0, size.z});
  AddShipWatch(root, "DockWaters", {0, 0, size.z}, kDockWaters).Add<DockDetect>().RefDockControl = dock;
}

void BuildNavalStronghold(Object& root, Side side) {
  root.Add<ModelView>(models::kHarbourLight);
  // The capsule's centre is 8.5 m down and its length 20 m, so its top is at 1.5 m, the summit of
  // the modelled rock. It has no friction, like the ships' hulls.
  root.Add<Collider>(Shape::Capsule(5.5f, 20, kDown * 8.5f), 0.0f);
  Object& pole = root.AddChild("FlagPole", {2.8f, 1.4f, 0});
  // Scaled before the flags are hung, and on the pole itself, so that they grow with it.
  pole.SetLocalScale(Vec3(1.7f));
  pole.Add<ModelView>(models::kFlagPole);

  NavalStrongholdControl& stronghold = root.Add<NavalStrongholdControl>();
  stronghold.Faction = side;
  stronghold.ConfederateFlag = AddFlag(pole, Side::kFinnish);
  stronghold.UnionFlag = AddFlag(pole, Side::kSoviet);
  // Built as this side's flag only to get a flag object; the next line swaps its look for the
  // blockade flag.
  stronghold.NeutralFlag = AddFlag(pole, side);
  stronghold.NeutralFlag->GetInChildren<ModelView>()->Look = &models::kBlockadeFlag;
  stronghold.NeutralFlag->Hide();
  // Hides the enemy's flag. With the neutral one hidden too, a new stronghold flies its own
  // colours alone.
  BySide(side, stronghold.UnionFlag, stronghold.ConfederateFlag)->Hide();
  AddShipWatch(root, "Waters", kZero, kStrongholdWaters).Add<NavalStrongholdDetect>().RefNavalStrongholdControl =
      stronghold;
}

}  // namespace

namespace templates {

const Template kTorpedoMineCSA("TorpedoMineCSA", [](Object& root) { BuildMine(root, Side::kFinnish); });
const Template kTorpedoMineUnion("TorpedoMineUnion", [](Object& root) { BuildMine(root, Side::kSoviet); });
const Template kRubbleWood("RubbleWood", [](Object& root) { BuildRubble(root, false); });
const Template kRubbleIron("RubbleIron", [](Object& root) { BuildRubble(root, true); });
const Template kDockCSN("DockCSN", [](Object& root) { BuildDock(root, Side::kFinnish); });
const Template kDockUnion("DockUnion", [](Object& root) { BuildDock(root, Side::kSoviet); });
const Template kNavalStrongholdCSN("NavalStrongholdCSN",
                                   [](Object& root) { BuildNavalStronghold(root, Side::kFinnish); });
const Template kNavalStrongholdUnion("NavalStrongholdUnion",
                                     [](Object& root) { BuildNavalStronghold(root, Side::kSoviet); });

}  // namespace templates

// The second coordinate of place becomes z, and the height is 0, the waterline. The template must
// carry an IroncladControl, which is used here without a test.
Object& LaunchShip(const Template& ship, Vec2 place, float heading) {
  Object& launched = Spawn(&ship, {place.x, 0, place.y}, FromHeading(heading));
  NavyManager::Instance->Enlist(*launched.Get<IroncladControl>());
  return launched;
}

// The ship goes through LaunchShip first, so the navy counts it like one under way. Only then is
// it made passive and its body kinematic.
Object& BerthShip(const Template& ship, Vec2 place, float heading) {
  Object& berthed = LaunchShip(ship, place, heading);
  IroncladControl& control = *berthed.Get<IroncladControl>();
  control.PassiveShip = true;
  control.BoatKinematic();
  return berthed;
}

}  // namespace motti
