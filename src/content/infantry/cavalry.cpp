// Horses, with and without a cavalryman.
#include "common/layers.h"
#include "common/sectors.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/figures/animals.h"
#include "content/figures/soldier.h"
#include "content/infantry/anatomy.h"
#include "content/infantry/animals.h"
#include "content/infantry/officers.h"
#include "content/infantry/specialists.h"
#include "content/player/rounds.h"
#include "content/sounds/nature.h"
#include "content/sounds/speakers.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_ctrl.h"
#include "infantry/cavalry/cavalry_detect.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/human_stats.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/model_view.h"
#include "player/weapons/saber_dmg_col_npc.h"

namespace motti {
namespace {

// With these a trooper gallops at 9 m/s, and the player at 13.
constexpr BodySettings kHorseBuild{.Mass = 1100, .Drag = 0.25f, .Constraints = kRotationFrozen};
// The rider is a child of the horse, whose own body takes the forces. Kinematic and without
// gravity, his does not fall or get pushed out of the saddle.
constexpr BodySettings kInTheSaddle{.Mass = 50, .Drag = 1, .AngularDrag = 1, .Gravity = false, .Kinematic = true};
// Set 0.9 m forward and 0.3 m to the right, so the cut favours what lies ahead of him on his
// right.
constexpr Sweeping kSaberCut{{2.4f, 0.4f, 3}, {0.3f, 0.4f, 0.9f}};
// He charges beyond 60 m, and forgets an enemy beyond 100.
constexpr float kSight = 90;

// Serves both the loose horse and the ridden one. The tag is kHorse in either case; a rider's tag
// for his side goes on the man, not on this root.
HorseControl& AddHorse(Object& root, Animal coat) {
  root.SetTag(tags::kHorse);
  HorseControl& horse = root.Add<HorseControl>();
  horse.HorseAttitude = 0.9f;
  horse.HorseAnimator = AddAnimalFigure(root, coat).Movement;
  horse.HorseRigidbody = root.Add<Body>(kHorseBuild);
  // Turned 90 degrees about x, the capsule lies along the horse. Its underside is at 1.15 - 0.42 =
  // 0.73 m, well off the ground, and it has no friction, so it slides along what it brushes
  // against.
  horse.HorseBodyCol = root.Add<Collider>(Shape::Capsule(0.42f, 2.2f, {0, 1.15f, 0.1f}, {90, 0, 0}), 0.0f);
  // The ball reaches down to 0.38 - 0.4 = -0.02 m, just under the origin, so the horse stands on
  // this alone. That is why the grip is here and not on the trunk.
  horse.HorseFeetCol = root.AddChild("Feet").Add<Collider>(Shape::Sphere(0.4f, kUp * 0.38f), kFooting);
  horse.BloodSplatterParticles = AddHiddenEffect(root, "Blood", effects::kBlood);
  horse.HorseAudioSource = AddSpeaker(root, SoundKind::kHooves, clips::kHooves);
  return horse;
}

// The mounted counterpart of AddFootBody. It sets no layer, which AddCavalryman puts on the horse,
// and it gives him a CavalryMotor and a body that is carried.
CavalryMotor& AddRiderBody(Object& man, Side side, const Outfit& dress) {
  man.SetTag(tags::Cavalry(side));
  man.Add<Collider>(Shape::Capsule(0.3f, 1.8f, {0, 0.9f, 0}), kFooting);
  man.Add<HumanStats>();
  CavalryMotor& body = man.Add<CavalryMotor>();
  body.HumanRigidBody = man.Add<Body>(kInTheSaddle);
  body.Sector = sectors::kSandbox;
  // A pointer to the template of his own side's officer on foot, not a man already built.
  body.InfantryPrefab = BySide(side, &templates::kOfficerFinnish, &templates::kOfficerSoviet);
  body.MainAudioSource = AddSpeaker(man, SoundKind::kVoice);
  body.PistolAudioSource = AddSpeaker(man, SoundKind::kShot);

  const SoldierFigure figure = AddSoldierFigure(man, dress);
  body.HumanAnimator = figure.Movement;
  body.SoldierSkinnedMesh = figure.FarView;
  body.Pistol = figure.Pistol;
  body.PistolFireParticles = AddHiddenEffect(*figure.Muzzle, "Flash", effects::kMuzzleFlash);
  body.PistolFireSmoke = AddHiddenEffect(*figure.Muzzle, "Smoke", effects::kMuzzleSmoke);
  body.PistolSmokeCloudParticles = AddHiddenEffect(*figure.Muzzle, "Cloud", effects::kMuzzleCloud);
  return body;
}

// Builds the horse on the root, then the man as its child, and only then links them, because the
// horse, motor, brain and switch all refer to one another. A new component that needs one of them
// belongs after these links.
CavalryMotor& AddCavalryman(Object& root, Side side, const Outfit& dress) {
  root.SetLayer(layers::Soldiers(side));
  HorseControl& horse = AddHorse(root, BySide(side, Animal::kGreyHorse, Animal::kBayHorse));
  Object& man = root.AddChild("Rider", kUp * kRiderHeight);
  CavalryMotor& body = AddRiderBody(man, side, dress);
  CavalryAI& brain = man.Add<CavalryAI>();
  CavalryCTRL& distance_switch = man.Add<CavalryCTRL>();
  horse.Mounted = true;
  // Assignments chain from right to left, so the one motor reaches the switch, the brain and the
  // horse.
  horse.FromCavalryMotor = brain.FromCavalryMotor = distance_switch.FromCavalryMotor = body;
  body.FromHorseControl = brain.FromHorseControl = distance_switch.FromHorseControl = horse;
  body.FromCavalryAI = distance_switch.FromCavalryAI = brain;
  brain.FromCavalryCTRL = distance_switch;
  SetSwitchingRanges(brain, distance_switch);

  brain.Faction = side;
  brain.DisplayText = AddLabel(man, "Name", 2.1f);
  // The detector hangs on the man and not on the root, so its sphere is centred at the rider's
  // height.
  brain.SoldierDetect = AddSense(man, "Detector", kSight);
  brain.SoldierDetect->Add<CavalryDetect>().FromCavalryAI = brain;
  brain.MusketProjectilePrefab = &templates::kBullet;
  // The cut's height of 0.4 m counts from the rider's origin, which is itself kRiderHeight above
  // the horse's.
  brain.SaberDmgCol = AddBlade(man, "SaberCut", side, kSaberCut);
  brain.SaberDmgCol->Add<SaberDmgColNPC>().FromCavalryAI = brain;
  return body;
}

// Without a rider, Mounted and FromCavalryMotor keep their defaults, and the root is given no
// layer here.
void BuildHorse(Object& root) { AddHorse(root, Animal::kBayHorse); }

// The side is a template argument so that each army gets a plain function taking only the root,
// which is the form a Template is given.
template <Side kArmy>
void Trooper(Object& root) {
  AddCavalryman(root, kArmy, outfits::Rider(kArmy));
}

template <Side kArmy>
void Ensign(Object& root) {
  // A rider's outfit with the flag bearer's weapon in place of his own. That weapon is
  // dereferenced, so the flag bearer's outfit must have one. The flag is set last, on the motor
  // that AddCavalryman returns.
  AddCavalryman(root, kArmy, outfits::Rider(kArmy).With(*outfits::FlagBearer(kArmy).Weapon)).FlagBearer = true;
}

}  // namespace

namespace templates {

using enum Side;

// A const at namespace scope is private to its file unless declared extern beforehand, so the
// header that declares it must stay included above.
const Template kHorseT1{"HorseT1", BuildHorse};
const Template kCavalryFinnish{"CavalryFinnish", Trooper<kFinnish>};
const Template kCavalrySoviet{"CavalrySoviet", Trooper<kSoviet>};
const Template kCavalryFlagbearerFinnish{"CavalryFlagbearerFinnish", Ensign<kFinnish>};
const Template kCavalryFlagbearerSoviet{"CavalryFlagbearerSoviet", Ensign<kSoviet>};

}  // namespace templates

}  // namespace motti
