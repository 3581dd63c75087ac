/*
 * Assembles the parts that the templates of men share, on an object the caller already has.
 * AddFootBody comes first: it gives the man his tag, layer, capsule, stats, motor and figure, and
 * returns the motor. WireFootBrain takes that motor and ties a brain, two labels and a distance
 * switch to the same man. AddSense, AddBlade and AddLabel each hang one named child on their owner
 * and return it, so that the caller can attach his own component to it.
 */
#include "content/infantry/anatomy.h"

#include "common/layers.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/figures/soldier.h"
#include "content/sounds/bodies.h"
#include "content/sounds/speakers.h"
#include "infantry/human_stats.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"
#include "shell/text3d_rot_to_cam.h"

namespace motti {
namespace {

// With these a march is 3 m/s, and he stops within a metre.
constexpr BodySettings kBuild{.Mass = 50, .Drag = 1, .AngularDrag = 1, .Constraints = kRotationFrozen};

void WireFigure(SoldierMotor& body, const SoldierFigure& figure) {
  body.HumanAnimator = figure.Movement;
  body.Armature = figure.Armature;
  body.SoldierMesh = figure.Mesh;
  body.SoldierLOD1MeshRend = figure.FarView;
  body.LeftHand = figure.LeftHand;
  body.RightHand = figure.RightHand;
  body.Musket = figure.Weapon;
  body.Pistol = figure.Pistol;
  body.BeltPistol = figure.BeltPistol;
  body.Saber = figure.Saber;
  body.BeltSaber = figure.BeltSaber;
  body.SkiPoleHandL = figure.SkiPoleLeft;
  body.SkiPoleHandR = figure.SkiPoleRight;
  body.SkiPolesOnBack = figure.SkiPolesOnBack;
  // The figure's muzzle must not be null, since all three effects hang from it and follow the
  // weapon.
  body.MusketFireParticles = AddHiddenEffect(*figure.Muzzle, "Flash", effects::kMuzzleFlash);
  body.MusketFireSmoke = AddHiddenEffect(*figure.Muzzle, "Smoke", effects::kMuzzleSmoke);
  body.MusketSmokeCloudParticles = AddHiddenEffect(*figure.Muzzle, "Cloud", effects::kMuzzleCloud);
}

}  // namespace

Object& AddSense(Object& unit, std::string_view name, float radius) {
  Object& sense = unit.AddChild(name);
  sense.SetLayer(layers::kDetectors);
  sense.Add<Trigger>(Shape::Sphere(radius));
  return sense;
}

Object& AddBlade(Object& man, std::string_view name, Side side, const Sweeping& reach) {
  Object& blade = man.AddChild(name);
  blade.SetLayer(layers::Blades(side));
  // The child is added without an offset, so Size and Centre count from the man's own origin.
  blade.Add<Collider>(Shape::Box(reach.Size, reach.Centre), 0.0f);
  blade.Hide();
  return blade;
}

// Height counts from the man's origin, so 2.1 lies 0.3 m above his 1.8 m capsule. The text is
// taken by value and moved into the sign.
Object& AddLabel(Object& man, std::string_view name, float height, std::string text) {
  Object& label = man.AddChild(name, kUp * height);
  Sign& sign = label.Add<Sign>(std::move(text));
  sign.LineHeight = 0.4f;
  label.Add<Text3dRotToCam>().DisplayText = sign;
  label.Hide();
  return label;
}

SoldierMotor& AddFootBody(Object& man, Side side, const Outfit& dress) {
  man.SetTag(tags::Soldier(side));
  man.SetLayer(layers::Soldiers(side));
  // A capsule 1.8 m tall and centred at 0.9 reaches down to 0, which puts the man's origin at his
  // feet.
  man.Add<Collider>(Shape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}), kFooting);
  man.Add<HumanStats>();

  SoldierMotor& body = man.Add<SoldierMotor>();
  body.HumanRigidBody = man.Add<Body>(kBuild);
  body.Sector = sectors::kSandbox;
  body.Morale = 80;
  body.CanNotWork = true;
  body.Ski_Infantry = dress.Skis;
  body.BloodSplatterParticles = AddHiddenEffect(man, "Blood", effects::kBlood);
  body.MainAudioSource = AddSpeaker(man, SoundKind::kVoice);
  body.MusketAudioSource = AddSpeaker(man, SoundKind::kShot);
  // The same flag sets Ski_Infantry above, so his sound and his way of moving agree.
  body.FootStepsSource = AddSpeaker(man, SoundKind::kFootsteps, dress.Skis ? clips::kSkiing : clips::kFootsteps);
  WireFigure(body, AddSoldierFigure(man, dress));
  return body;
}

// Links run from the brain and the switch to the motor. The way back, from the motor to its brain,
// is left to the caller: AddOfficer sets FromOfficerAI itself.
void WireFootBrain(FootBrain& brain, SoldierMotor& body, Side side) {
  Object& man = body.Self();
  brain.FromSoldierMotor = body;
  brain.Faction = side;
  brain.Soviet = side == Side::kSoviet;
  brain.DisplayText = AddLabel(man, "Name", 2.1f, "•");  // marks the player's recruits
  brain.DisplayStateText = AddLabel(man, "State", 2.4f);
  brain.FromSoldierCTRL = man.Add<SoldierCTRL>();
  brain.FromSoldierCTRL->FromSoldierMotor = body;
  // Needs the switch added just above. It gets 850 and 950 m, each 50 short of the brain's 900 and
  // 1000.
  SetSwitchingRanges(brain, *brain.FromSoldierCTRL);
}

}  // namespace motti
