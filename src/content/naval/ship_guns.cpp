#include "content/naval/ship_guns.h"

#include "artillery/detectors.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gun_42_pounder_ai.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_aim_motor.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/muzzle_effects.h"
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "artillery/rounds/mortar_projectile.h"
#include "common/layers.h"
#include "common/tags.h"
#include "content/effects/effects.h"
#include "content/naval/ship_models.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "content/vehicles/vehicle_rounds.h"
#include "naval/ironclad_control.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"

namespace motti {
namespace {

constexpr float kMortarLookout = 300;

CannonShellDmgCol& MakeBlast(Object& root, float radius) {
  root.Add<Trigger>(Shape::Sphere(radius));
  CannonShellDmgCol& blast = root.Add<CannonShellDmgCol>();
  blast.BlastRadius = radius;
  return blast;
}

const Template kShellBlast("ShipShellBlast", [](Object& root) { MakeBlast(root, 8); });
const Template kHeavyBlast("ShipHeavyShellBlast", [](Object& root) { MakeBlast(root, 15).Gun42PounderType = true; });
const Template kBombBlast("ShipMortarBlast", [](Object& root) { MakeBlast(root, 10); });

void BuildShell(Object& root, bool heavy) {
  CannonProjectile& round = root.Add<CannonProjectile>();
  MakeMunition(round, 5);
  round.ProjectileRigidbody->SetDrag(0.02f);
  round.Gun42PounderType = heavy;
  round.ProjectilesExplodeOnImpact = true;
  round.ExplosionShellDmgColPrefab = heavy ? &kHeavyBlast : &kShellBlast;
  round.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kWhistle, clips::kShellIncoming);
  round.MeshRendererProjectile = root.Add<ModelView>(models::kShipShell);
  round.TrailRendererProjectile = AddTracer(root, heavy ? 0.45f : 0.3f);
}

const Template kShell("ShipShell", [](Object& root) { BuildShell(root, false); });
const Template kHeavyShell("ShipHeavyShell", [](Object& root) { BuildShell(root, true); });

// It carries 95 m at the steepest, and 550 m at 45 degrees.
const Template kBomb("ShipMortarBomb", [](Object& root) {
  MortarProjectile& round = root.Add<MortarProjectile>();
  MakeMunition(round, 15);
  round.ExplosionMortarDmgColPrefab = &kBombBlast;
  round.ShellIncomingAudioSource = AddSpeaker(root, SoundKind::kWhistle, clips::kMortarWhistle);
  round.Renderer = root.Add<ModelView>(models::kShipShell);
  round.TrailRend = AddSmokeTrail(root);
});

MuzzleEffects& AddMuzzle(Object& barrel, float length, float scale) {
  MuzzleEffects& muzzle = barrel.Add<MuzzleEffects>();
  muzzle.ChargeSmokeLingerParticles = AddHiddenEffect(barrel, "Shot", effects::kCannonShot, kForward * length);
  muzzle.ChargeSmokeLingerParticles->Get<Emitter>()->Scale = scale;
  return muzzle;
}

// Nobody mans a ship's gun: the ship picks the targets, so its brain looks for none.
Gun& AddGunAndBrain(Object& mount, bool heavy) {
  Object& detection = mount.AddChild("Detection");
  if (heavy) {
    auto& gun = mount.Add<Gun42PounderControl>();
    auto& brain = mount.Add<Gun42PounderAI>();
    gun.FromGun42PounderAI = brain;
    brain.FromGun42PounderControl = gun;
    brain.Detection = detection;
    brain.DetectCol = detection.Add<Trigger>(Shape::Sphere(1));
    brain.DetectCol->Disable();
    return gun;
  }
  auto& gun = mount.Add<CannonControl>();
  auto& brain = mount.Add<CannonAI>();
  gun.FromCannonAI = brain;
  brain.FromCannonControl = gun;
  brain.Detection = detection;
  return gun;
}

void MountGun(IroncladControl& ship, Object& deck, const GunPlace& place, BatterySide side) {
  const float outwards = side == BatterySide::kLeft ? -1 : 1;
  const float heading = side == BatterySide::kFront ? 0 : 90 * outwards;
  Object& mount = deck.AddChild("ShipGun", place.Trunnion * Vec3{outwards, 1, 1}, {0, heading, 0});
  if (place.Kind != Mount::kPort)
    mount.Add<ModelView>(place.Kind == Mount::kTurret ? models::kShipTurret : models::kDeckGunMount);
  Object& barrel = mount.AddChild("Barrel");
  barrel.Add<ModelView>(place.Heavy ? models::kShipTurretBarrel : models::kDeckGunBarrel);

  Gun& gun = AddGunAndBrain(mount, place.Heavy);
  gun.Faction = ship.Faction;
  gun.NavalGun = true;
  gun.BarrelObject = barrel;
  gun.CannonShotPrefab = place.Heavy ? &kHeavyShell : &kShell;
  gun.Muzzle = place.Heavy ? AddMuzzle(barrel, 4.6f, 1.6f) : AddMuzzle(barrel, 2.6f, 1);
  gun.Brain().CannonAudioSource = AddSpeaker(mount, SoundKind::kCannon);
  ship.BatteryOn(side).Guns.Add(gun);
}

void MountMortar(IroncladControl& ship, Object& deck, Vec3 place) {
  Object& bed = deck.AddChild("ShipMortar", place);
  bed.Add<ModelView>(models::kShipMortarBed);
  MortarControl& mortar = bed.Add<MortarControl>();
  ship.MortarControl = mortar;
  mortar.Faction = ship.Faction;
  mortar.MortarProjectilePrefab = &kBomb;
  mortar.Barrel = bed.AddChild("Barrel", kUp * 0.7f, {300, 0, 0});
  mortar.Barrel->Add<ModelView>(models::kShipMortarBarrel);
  mortar.Muzzle = AddMuzzle(*mortar.Barrel, 1.1f, 1.2f);
  mortar.MortarAudioSource = AddSpeaker(bed, SoundKind::kCannon, clips::kHowitzerFire);
  mortar.CrewPosGunner = bed.AddChild("CrewPosGunner", {-1.5f, 0.03f, -0.6f});
  mortar.CrewPosArtillerist = bed.AddChild("CrewPosArtillerist", {1.5f, 0.03f, -0.6f});

  MortarAI& brain = bed.Add<MortarAI>();
  mortar.RefMortarAI = brain;
  brain.RefMortarControl = mortar;
  brain.MortarSchoonerType = ship.ShipType == ShipKind::kMortarSchooner;
  brain.MortarBargeType = !brain.MortarSchoonerType;
  brain.Detection = AddHiddenVolume(bed, "Detection", Shape::Sphere(kMortarLookout));
  MortarDetect& detector = brain.Detection->Add<MortarDetect>();
  detector.RefMortarControl = mortar;
  detector.RefMortarAI = brain;
  if (brain.MortarSchoonerType) return;

  // The player may work a barge's mortar, which the barge makes solid once he is aboard.
  bed.SetTag(tags::kMortar);
  bed.SetLayer(layers::kDefault);
  bed.Add<Body>(BodySettings{.Kinematic = true});
  bed.Add<Collider>(Shape::Box({1.3f, 1, 1.3f}, kUp * 0.5f)).Disable();
  bed.Add<MortarAimMotor>().RefMortarControl = mortar;
}

}  // namespace

void ArmShip(IroncladControl& ship, Object& deck, const ShipPlan& plan) {
  for (const GunPlace& place : plan.BowGuns) MountGun(ship, deck, place, BatterySide::kFront);
  for (const GunPlace& place : plan.SideGuns) {
    MountGun(ship, deck, place, BatterySide::kLeft);
    MountGun(ship, deck, place, BatterySide::kRight);
  }
  if (plan.Mortar) MountMortar(ship, deck, {0, plan.Hull.Deck, *plan.Mortar});
}

}  // namespace motti
