/*
 * Builds the ground weapons and the searchlight, each as a template whose function fills an empty
 * root object. For most weapons, AddCarriage first hangs the models, collider and barrel that a
 * GunLook describes, a mounting helper then adds the control and its AI, and Emplace gives the
 * weapon its tag, body, side and crew posts. The detector that ties control and AI together comes
 * from the mounting helper or is added here. The order counts, as the later steps use the barrel,
 * the brain and the detection object that the earlier ones make. The makers return the control, so
 * that a template can change a flag or a shell afterwards.
 */
#include "content/artillery/guns.h"

#include "artillery/detectors.h"
#include "artillery/guns/bofors_40mm_control.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_ai.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_aim_motor.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/launchers/rocket_ai.h"
#include "artillery/launchers/rocket_control.h"
#include "artillery/muzzle_effects.h"
#include "artillery/searchlight_control.h"
#include "common/tags.h"
#include "content/artillery/gun_looks.h"
#include "content/artillery/mounting.h"
#include "content/artillery/rounds.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/lamp.h"
#include "platform/render/model_view.h"
#include "vehicles/rotator_generic.h"

namespace motti {
namespace {

// The rules turn a weapon themselves, and reckon its elevation from the level.
constexpr BodySettings kBuild{.Mass = 300, .Drag = 1, .Constraints = kRotationFrozen};

// How far they look, in metres.
constexpr float kFieldGunSight = 500;
constexpr float kFlakSight = 400;
constexpr float kRocketStandSight = 400;
constexpr float kMachineGunSight = 120;

// Fields of view, in degrees.
constexpr float kTelescope = 22;
// MakeFlak passes this wider view, while field guns and heavy guns get kTelescope.
constexpr float kRingSight = 50;

// What AddCarriage hands to the makers. The references lead to the root or to objects under it, so
// the struct is of use only while those live. Wheels stays unset when the look has none.
struct Carriage {
  Object& Top;  // the root, unless the look has a top
  Object& Barrel;
  Ref<RotatorGeneric> Wheels;
};

// Hangs the parts so that each turns with the right one: the barrel under the top, and the wheels
// under the root. Without a top, the root itself is the part that turns. The collider's centre is
// raised by half its height to stand on the ground: a solid 0.5 m high is centred at 0.25 and
// spans 0 to 0.5.
Carriage AddCarriage(Object& root, const GunLook& look) {
  root.Add<ModelView>(look.Carriage);
  root.Add<Collider>(Shape::Box(look.Solid, kUp * (look.Solid.y / 2)), 1.0f);
  Object& top = look.Top ? root.AddChild("Top") : root;
  if (look.Top) top.Add<ModelView>(look.Top);
  Carriage carriage{.Top = top, .Barrel = top.AddChild("Barrel", look.Trunnion)};
  carriage.Barrel.Add<ModelView>(look.Barrel);
  if (look.Wheels) {
    // The wheel models are built about their axle, so the axle must sit one radius up for the rims
    // to touch the ground.
    Object& axle = root.AddChild("Wheels", kUp * look.WheelRadius);
    axle.Add<ModelView>(look.Wheels);
    carriage.Wheels = axle.Add<RotatorGeneric>();
    carriage.Wheels->AxisX = true;
  }
  return carriage;
}

// The crew stands to both sides of the breech, clear of the player's place.
void Emplace(CrewedWeapon& weapon, Tag tag, Side side, const GunLook& look) {
  Object& root = weapon.Self();
  root.SetTag(tag);
  root.Add<Body>(kBuild);
  weapon.Faction = side;
  // Half the solid's width and a metre more: a mortar 0.9 m wide puts its men 1.45 m to each side.
  const float aside = look.Solid.x / 2 + 1;
  weapon.CrewPosGunner = root.AddChild("CrewPosGunner", {-aside, 0, -1.2f});
  weapon.CrewPosArtillerist = root.AddChild("CrewPosArtillerist", {aside, 0, -1.2f});
}

// Needs a gun that a mounting helper has already fitted out. The sight camera hangs on the barrel,
// so the view rises and turns with it.
void EmplaceGun(Gun& gun, Side side, const GunLook& look, const Carriage& carriage, float field_of_view) {
  Emplace(gun, tags::kCannon, side, look);
  gun.FromRotatorGeneric = carriage.Wheels;
  gun.ArtillerySightCamera = AddViewCamera(carriage.Barrel, "Sight", look.Eye);
  gun.ArtillerySightCamera->FieldOfView = field_of_view;
  gun.ArtillerySightCamera->FarClip = 900;
}

// Gives one distance to both the AI and the trigger, so that what the detector notices and what
// the AI may aim at keep the same limit. The detection object must exist by now; the mounting
// helper makes it.
void Watch(FireControl& brain, float sight) {
  brain.MaxTargetDistance = sight;
  brain.Detection->Add<Trigger>(Shape::Sphere(sight));
}

// The gun keeps the shell that AddFieldGun gave it, and a caller that wants another one sets it on
// the returned control.
CannonControl& MakeFieldGun(Object& root, Side side, const GunLook& look, CannonKind kind) {
  const Carriage carriage = AddCarriage(root, look);
  CannonControl& gun = AddFieldGun(root, carriage.Barrel, look.Length);
  gun.CannonType = kind;
  EmplaceGun(gun, side, look, carriage, kTelescope);
  Watch(gun.Brain(), kFieldGunSight);
  auto& detector = AddDetector<CannonDetect>(*gun.Brain().Detection);
  detector.FromCannonControl = gun;
  detector.FromCannonAI = gun.FromCannonAI;
  return gun;
}

// Differs from MakeFieldGun in its shell, its sight, its shorter watch and its detector, which
// looks for airplanes. It also names the carriage's top as the part that turns, so a look with a
// top can leave its base standing still.
CannonControl& MakeFlak(Object& root, Side side, const GunLook& look, CannonKind kind, const Template& shell) {
  const Carriage carriage = AddCarriage(root, look);
  CannonControl& gun = AddFieldGun(root, carriage.Barrel, look.Length);
  gun.CannonType = kind;
  gun.CannonShotPrefab = &shell;
  gun.HorizRotator = carriage.Top;
  // Smoke that lingered would hide the airplane from the gunner.
  gun.Muzzle->ChargeSmokeLingerParticles = nullptr;
  // A negative angle about x lifts the muzzle, so the barrel rests 15 degrees above the level.
  carriage.Barrel.SetLocalAngles({-15, 0, 0});
  EmplaceGun(gun, side, look, carriage, kRingSight);
  Watch(gun.Brain(), kFlakSight);
  auto& detector = AddDetector<AirplaneDetectAA>(*gun.Brain().Detection);
  detector.RefCannonControl = gun;
  detector.RefCannonAI = gun.FromCannonAI;
  return gun;
}

// Adds a clip to a flak gun. The gun and the clip control need each other, and the clip control
// also needs the AI, so this can only run on what MakeFlak returns.
void BuildBofors(Object& root) {
  CannonControl& gun =
      MakeFlak(root, Side::kFinnish, looks::kLightFlak, CannonKind::kLightAntiAircraft, templates::kLightFlakShell);
  auto& clip = root.Add<Bofors40mmControl>();
  gun.RefBofors40mmControl = clip;
  clip.RefCannonAI = gun.FromCannonAI;
  clip.Bofors40mmReloadSource = AddSpeaker(root, SoundKind::kAmbience, clips::kAutocannonReload);
  float height = 0.21f;
  // Fills each slot that the control has, by reference so that the slot itself is set. The rounds
  // stack upwards at 0.21, 0.285, 0.36 and so on, and hang on the barrel to tilt with it.
  for (Ref<Object>& round : clip.AmmoRounds) {
    round = gun.BarrelObject->AddChild("ClipRound", kUp * height);
    round->Add<ModelView>(models::kClipRound).CastsShadow = false;
    height += 0.075f;
  }
}

// A field gun in all but its look, kind and ammunition. The field shell set by the mounting is
// replaced by a rocket, with a smoke rocket beside it as a second choice.
void BuildSalvoLauncher(Object& root) {
  CannonControl& gun = MakeFieldGun(root, Side::kFinnish, looks::kSalvoLauncher, CannonKind::kRocketLauncher);
  gun.CannonShotPrefab = &templates::kSalvoRocket;
  gun.Wurfgranate41NebelPrefab = &templates::kSalvoSmokeRocket;
  gun.BarrelObject->SetLocalAngles({-8, 0, 0});
}

// Does without Watch, since AddHeavyGun has already given the detection object a sphere of the
// AI's own default range. A call to Watch would add a second trigger.
Gun42PounderControl& MakeHeavyGun(Object& root, Side side, const GunLook& look) {
  const Carriage carriage = AddCarriage(root, look);
  Gun42PounderControl& gun = AddHeavyGun(root, carriage.Barrel, look.Length);
  EmplaceGun(gun, side, look, carriage, kTelescope);
  // AddHeavyGun leaves this trigger disabled, so a gun on the ground has to switch it on.
  gun.FromGun42PounderAI->DetectCol->Enable();
  auto& detector = AddDetector<Gun42PounderDetect>(*gun.Brain().Detection);
  detector.FromGun42PounderControl = gun;
  detector.FromGun42PounderAI = gun.FromGun42PounderAI;
  return gun;
}

// AddMortar has already wired the AI, the detector and the lookout sphere, so only the emplacement
// and the motor that aims the tube are left.
MortarControl& MakeMortar(Object& root, const GunLook& look) {
  MortarControl& mortar = AddMortar(root, AddCarriage(root, look).Barrel, look.Length);
  Emplace(mortar, tags::kMortar, Side::kFinnish, look);
  root.Add<MortarAimMotor>().RefMortarControl = mortar;
  return mortar;
}

void BuildCoehorn(Object& root) {
  MortarControl& mortar = MakeMortar(root, looks::kCoehorn);
  mortar.CoehornMortar = true;
  mortar.MortarProjectilePrefab = &templates::kCoehornBomb;
}

// The traversing part rests at a heading of 180, and so does the gunner's post. Half a turn under each makes up for it.
GatlingGunControl& MakeMaxim(Object& root, const GunLook& look) {
  // The two half turns add up to 360 degrees: the barrel still faces +z, while the traversing part
  // reads 180 in its own parent's terms.
  constexpr Vec3 kHalfTurn{0, 180, 0};
  const Carriage carriage = AddCarriage(root, look);
  // Must come before AddMachineGun, which takes the barrel's parent as the part to traverse.
  // Later, it would have picked the root instead of this one.
  carriage.Barrel.SetParent(root.AddChild("Swivel", kZero, kHalfTurn).AddChild("Traverse", kZero, kHalfTurn));
  GatlingGunControl& gun = AddMachineGun(root, carriage.Barrel, look.Length, kMachineGunSight);
  Emplace(gun, tags::kGatlingGun, Side::kFinnish, look);
  // Emplace put the gunner to one side; a machine gunner belongs straight behind the gun. The
  // second man keeps his place.
  gun.CrewPosGunner->SetLocalPosition({0, 0, -1.2f});
  gun.CrewPosGunner->SetLocalAngles(kHalfTurn);
  gun.RefRotatorGenericWheelL = carriage.Wheels;
  // The gun's body ends 0.4 m behind the trunnion and its grips stand at 0.47, so the trigger at
  // 0.43 lies between them.
  gun.Hammer = carriage.Barrel.AddChild("Trigger", {0, -0.04f, -0.43f}, {0, -90, 90});
  gun.Hammer->Add<ModelView>(models::kMaximTrigger).CastsShadow = false;
  return gun;
}

// The rail climbs at 20 degrees: from a level one, half the rockets would land at the crew's feet.
template <Side kArmy>
void BuildRocketStand(Object& root) {
  // The army is a template parameter, so that each instance is a plain function that a Template
  // can take. No mounting helper covers this weapon, so control, AI and detector are put together
  // here.
  const GunLook& look = looks::kRocketStand;
  auto& stand = root.Add<RocketControl>();
  auto& brain = root.Add<RocketAI>();
  stand.BarrelObject = AddCarriage(root, look).Barrel;
  Emplace(stand, tags::kRocket, kArmy, look);
  stand.UnionHaleType = kArmy == Side::kSoviet;
  stand.ProjectileType = BySide(kArmy, RocketKind::kConstantThrust, RocketKind::kShortBurn);
  // Both armies' rockets are set on every stand, whichever side it is built for.
  stand.RocketPrefabCSA = &templates::kFinnishStandRocket;
  stand.RocketPrefabUnion = &templates::kSovietStandRocket;
  // The barrel object stays level and this child carries the climb. The rail's model has the same
  // 20 degrees built in, so the two must change together. The muzzle, 1.1 m along, ends up about
  // 1.03 m ahead of the trunnion and 0.38 m above it.
  Object& rail = stand.BarrelObject->AddChild("Rail", kZero, {-20, 0, 0});
  stand.RocketPassive = rail.AddChild("LoadedRocket", {0, 0.14f, 0.4f});
  stand.RocketPassive->Add<ModelView>(BySide(kArmy, &models::kStickRocket, &models::kSalvoRocket));
  stand.Muzzle = AddMuzzle(rail, look.Length, 0.4f);

  brain.MaxTargetDistance = kRocketStandSight;
  brain.Detection = AddHiddenVolume(root, "Detection", Shape::Sphere(kRocketStandSight));
  auto& detector = AddDetector<RocketDetect>(*brain.Detection);
  // The AI and the control must know each other, and the detector must know both.
  stand.FromRocketAI = detector.FromRocketAI = brain;
  brain.FromRocketControl = detector.FromRocketControl = stand;
}

// Skips Emplace, so it gets no crew posts, no tag and no body that would settle it on the ground.
void BuildSearchlight(Object& root) {
  const Carriage carriage = AddCarriage(root, looks::kSearchlight);
  auto& light = root.Add<SearchlightControl>();
  light.HorizRotator = carriage.Top;
  light.BarrelObject = carriage.Barrel;
  carriage.Barrel.SetLocalAngles({-35, 0, 0});
  // Lens, shaft and lamp all hang under this one object, so that showing or hiding it switches the
  // whole light. It sits at 0.44 m, just ahead of the drum's glass at 0.425.
  Object& lit = carriage.Barrel.AddChild("SearchlightBeam", kForward * looks::kSearchlight.Length);
  light.LightOn = lit;
  // The light starts out dark.
  lit.Hide();
  lit.Add<ModelView>(models::kLitLens).CastsShadow = false;
  ModelView& beam = lit.AddChild("Shaft").Add<ModelView>(models::kLightBeam);
  beam.CastsShadow = false;
  beam.Tint = Colour::Hex(0xdce8ff, 0.16f);
  // The shaft is only a model; this lamp is what lights the things it falls on.
  Lamp& lamp = lit.Add<Lamp>(LampKind::kSpot);
  lamp.Range = 200;
  lamp.SpotAngle = 8;
  lamp.Intensity = 2;
  lamp.HaloSize = 1.6f;
}

}  // namespace

namespace templates {

using enum Side;
using enum CannonKind;

const Template kM1902_76mmHowitzerFIN("M1902_76mmHowitzerFIN", [](Object& root) {
  MakeFieldGun(root, kFinnish, looks::kFieldGun76, kLightHowitzer);
});
const Template kLeFH18("LeFH18",
                       [](Object& root) { MakeFieldGun(root, kFinnish, looks::kHowitzer105, kLightHowitzer); });
const Template kPak40AT("Pak40AT", [](Object& root) {
  MakeFieldGun(root, kFinnish, looks::kAntiTankGun, kLightHowitzer).AntiTankGun = true;
});
const Template kM1909_122mmHowitzerRUS("M1909_122mmHowitzerRUS", [](Object& root) {
  MakeFieldGun(root, kSoviet, looks::kHowitzer122, kMediumHowitzer);
});
const Template kNebelwerfer41("Nebelwerfer41", BuildSalvoLauncher);
const Template kBofors40mmAA("Bofors40mmAA", BuildBofors);
const Template kM1931_76mmAA("M1931_76mmAA", [](Object& root) {
  MakeFlak(root, kSoviet, looks::kHeavyFlak, kHeavyAntiAircraft, kHeavyFlakShell);
});

const Template kHeavyHowitzer203mm("HeavyHowitzer203mm",
                                   [](Object& root) { MakeHeavyGun(root, kSoviet, looks::kHowitzer203); });
// The two Dahlgren templates share one look and differ only in side: CSA is built as Finnish and
// Union as Soviet.
const Template kDahlgrenCSA("DahlgrenCSA",
                            [](Object& root) { MakeHeavyGun(root, kFinnish, looks::kCoastalGun).Dahlgren = true; });
const Template kDahlgrenUnion("DahlgrenUnion",
                              [](Object& root) { MakeHeavyGun(root, kSoviet, looks::kCoastalGun).Dahlgren = true; });

const Template kMortar("Mortar", [](Object& root) { MakeMortar(root, looks::kMortar); });
const Template kCoehornMortar("CoehornMortar", BuildCoehorn);
const Template kMaximMG("MaximMG", [](Object& root) { MakeMaxim(root, looks::kWheeledMaxim); });
const Template kSkiMaximMG("SkiMaximMG", [](Object& root) { MakeMaxim(root, looks::kSkiMaxim).SkiType = true; });
const Template kRocketStandFIN("RocketStandFIN", BuildRocketStand<kFinnish>);
const Template kRocketStandRUS("RocketStandRUS", BuildRocketStand<kSoviet>);
const Template kSearchlight("Searchlight", BuildSearchlight);

}  // namespace templates
}  // namespace motti
