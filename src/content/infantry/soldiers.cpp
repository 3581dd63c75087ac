#include "content/infantry/soldiers.h"

#include "common/layers.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/figures/hand_weapon.h"
#include "content/figures/soldier.h"
#include "content/player/rounds.h"
#include "content/sounds/bodies.h"
#include "content/sounds/speakers.h"
#include "infantry/human_stats.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_detect.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "platform/render/sign.h"

namespace motti {
namespace {

// With these a march is 3 m/s, and he stops within a metre.
constexpr BodySettings kBuild{.Mass = 50, .Drag = 1, .AngularDrag = 1, .Constraints = kRotationFrozen};
constexpr float kFooting = 0.35f;

// A variant says only how it differs from a rifleman.
struct SoldierKind {
  Side Army;
  Outfit Dress;
  bool SoldierMotor::*Trade = nullptr;
};

void WireFigure(SoldierMotor& body, const SoldierFigure& figure) {
  body.HumanAnimator = figure.Movement;
  body.Armature = figure.Armature;
  body.SoldierMesh = figure.Mesh;
  body.SoldierLOD1MeshRend = figure.FarView;
  body.LeftHand = figure.LeftHand;
  body.RightHand = figure.RightHand;
  body.Musket = figure.Weapon;
  body.SkiPoleHandL = figure.SkiPoleLeft;
  body.SkiPoleHandR = figure.SkiPoleRight;
  body.SkiPolesOnBack = figure.SkiPolesOnBack;
  body.MusketFireParticles = AddHiddenEffect(*figure.Muzzle, "Flash", effects::kMuzzleFlash);
  body.MusketFireSmoke = AddHiddenEffect(*figure.Muzzle, "Smoke", effects::kMuzzleSmoke);
  body.MusketSmokeCloudParticles = AddHiddenEffect(*figure.Muzzle, "Cloud", effects::kMuzzleCloud);
}

SoldierMotor& AddBody(Object& man, const SoldierKind& kind) {
  man.SetTag(tags::Soldier(kind.Army));
  man.SetLayer(layers::Soldiers(kind.Army));
  man.Add<Collider>(Shape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}), kFooting);
  man.Add<HumanStats>();

  SoldierMotor& body = man.Add<SoldierMotor>();
  body.HumanRigidBody = man.Add<Body>(kBuild);
  body.Sector = sectors::kSandbox;
  body.Morale = 80;
  body.Ski_Infantry = kind.Dress.Skis;
  if (kind.Trade) body.*kind.Trade = true;
  body.BloodSplatterParticles = AddHiddenEffect(man, "Blood", effects::kBlood);
  body.MainAudioSource = AddSpeaker(man, SoundKind::kVoice);
  body.MusketAudioSource = AddSpeaker(man, SoundKind::kShot);
  body.FootStepsSource = AddSpeaker(man, SoundKind::kFootsteps, clips::kFootsteps);
  WireFigure(body, AddSoldierFigure(man, kind.Dress));
  return body;
}

Object& AddHiddenSign(Object& man, std::string_view name, float height) {
  Object& sign = man.AddChild(name, kUp * height);
  sign.Add<Sign>().LineHeight = 0.4f;
  sign.Hide();
  return sign;
}

// Generated bases lie up to 780 m apart, and a man who is switched off takes no part in the war.
void WireBrain(FootBrain& brain, SoldierMotor& body, Side side) {
  Object& man = body.Self();
  brain.FromSoldierMotor = body;
  brain.Faction = side;
  brain.Soviet = side == Side::kSoviet;
  brain.DisableRange = 900;
  brain.DisableRangeVisible = 1000;
  brain.DisplayText = AddHiddenSign(man, "Name", 2.1f);
  brain.DisplayStateText = AddHiddenSign(man, "State", 2.4f);
  brain.SoldierDetect = man.AddChild("Detector");
  brain.SoldierDetect->SetLayer(layers::kDetectors);
  brain.SoldierDetect->Hide();

  SoldierCTRL& distance_switch = man.Add<SoldierCTRL>();
  distance_switch.FromSoldierMotor = body;
  distance_switch.DisableRange = 850;
  distance_switch.DisableRangeVisible = 950;
  brain.FromSoldierCTRL = distance_switch;
}

void BuildSoldier(Object& man, const SoldierKind& kind) {
  SoldierMotor& body = AddBody(man, kind);
  SoldierAI& brain = man.Add<SoldierAI>();
  body.FromSoldierAI = brain;
  WireBrain(brain, body, kind.Army);
  brain.SoldierDetectCol = brain.SoldierDetect->Add<Trigger>(Shape::Sphere(70));
  brain.SoldierDetect->Add<SoldierDetect>().FromSoldierAI = brain;
  brain.BayonetRange = 7;
  brain.Grenades = 2;
  brain.HandGrenadeRains = &templates::kHandGrenadeRains;
  brain.HandGrenadeKetchum = &templates::kHandGrenadeKetchum;
  body.HumanAnimator->Bind<&SoldierAI::MusketToLeftHand>("MusketToLeftHand", brain);
  body.HumanAnimator->Bind<&SoldierAI::MusketToRightHand>("MusketToRightHand", brain);
}

template <Side kArmy, Outfit (*kDress)(Side), bool SoldierMotor::*kTrade = nullptr>
void Soldier(Object& man) {
  BuildSoldier(man, {kArmy, kDress(kArmy), kTrade});
}

template <const HandWeapon& kWeapon, bool SoldierMotor::*kTrade = nullptr>
void SkiTrooper(Object& man) {
  BuildSoldier(man, {Side::kFinnish, outfits::Skier(kWeapon), kTrade});
}

}  // namespace

namespace templates {

using enum Side;
using namespace outfits;

const Template kFinnishSoldier{"FinnishSoldier", Soldier<kFinnish, Rifleman>};
const Template kFinnishSoldierAlt{"FinnishSoldierAlt", Soldier<kFinnish, WinterRifleman>};
const Template kSniperFinnish{"SniperFinnish", Soldier<kFinnish, Sharpshooter, &SoldierMotor::Sharpshooter>};
const Template kSMGFinnish{"SMGFinnish", Soldier<kFinnish, SubmachineGunner, &SoldierMotor::SMG_Infantry>};
const Template kMG42Finnish{"MG42Finnish", Soldier<kFinnish, MachineGunner, &SoldierMotor::MG_Infantry>};
const Template kSkiSoldierFinnish{"SkiSoldierFinnish", SkiTrooper<weapons::kRifle>};
const Template kSkiSoldierSMGFinnish{"SkiSoldierSMGFinnish", SkiTrooper<weapons::kSuomi, &SoldierMotor::SMG_Infantry>};
const Template kSkiSniperFinnish{"SkiSniperFinnish", SkiTrooper<weapons::kSniperRifle, &SoldierMotor::Sharpshooter>};

const Template kSovietSoldier{"SovietSoldier", Soldier<kSoviet, Rifleman>};
const Template kSniperSoviet{"SniperSoviet", Soldier<kSoviet, Sharpshooter, &SoldierMotor::Sharpshooter>};
const Template kMGSoviet{"MGSoviet", Soldier<kSoviet, MachineGunner, &SoldierMotor::MG_Infantry>};

}  // namespace templates
}  // namespace motti
