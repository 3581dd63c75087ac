/*
 * Fits a weapon's working parts to a mount and a barrel that the caller has already made. Each
 * helper adds the control and its AI to the mount, points them at each other and hangs muzzle
 * effects, a speaker and a detection object in place. Field and heavy guns share Equip and get
 * their detector from the caller, while mortars and machine guns come with theirs.
 */
#include "content/artillery/mounting.h"

#include "artillery/detectors.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gun_42_pounder_ai.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/muzzle_effects.h"
#include "common/layers.h"
#include "content/artillery/rounds.h"
#include "content/effects/effects.h"
#include "content/sounds/guns.h"
#include "content/sounds/speakers.h"
#include "content/vehicles/vehicle_dressing.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"

namespace motti {
namespace {

constexpr float kMortarLookout = 300;

// Expects the gun's AI to be linked already, since it reaches it through Brain(). The detection
// object is left hidden and without a detector, and the caller adds what it should look for.
void Equip(Gun& gun, Object& barrel, const Template& round, MuzzleEffects& muzzle, const Clip& report) {
  Object& mount = gun.Self();
  gun.BarrelObject = barrel;
  gun.CannonShotPrefab = &round;
  gun.CannonCanisterShotPrefab = &templates::kCanisterBall;
  gun.Muzzle = muzzle;
  FireControl& brain = gun.Brain();
  brain.CannonAudioSource = AddSpeaker(mount, SoundKind::kCannon, report);
  brain.TargetMarkPos = mount.AddChild("TargetMarkPos");
  brain.Detection = mount.AddChild("Detection");
  brain.Detection->Hide();
  brain.Detection->SetLayer(layers::kDetectors);
}

}  // namespace

// The effects are children of the barrel, `length` metres along it, so they stay at the mouth
// however the barrel is laid. They start hidden, and `scale` sizes all three alike.
MuzzleEffects& AddMuzzle(Object& barrel, float length, float scale) {
  const auto add = [&](std::string_view name, const Effect& effect) -> Object& {
    Object& part = AddHiddenEffect(barrel, name, effect, kForward * length);
    part.Get<Emitter>()->Scale = scale;
    return part;
  };
  MuzzleEffects& muzzle = barrel.Add<MuzzleEffects>();
  muzzle.ChargeExplosionParticles = add("Flash", effects::kCannonFlash);
  muzzle.ChargeExplosionForwardParticles = add("Blast", effects::kCannonBlast);
  muzzle.ChargeSmokeLingerParticles = add("Smoke", effects::kCannonSmoke);
  return muzzle;
}

CannonControl& AddFieldGun(Object& mount, Object& barrel, float length, const Clip& report) {
  auto& gun = mount.Add<CannonControl>();
  gun.FromCannonAI = mount.Add<CannonAI>();
  // This link has to be made before Equip, which asks the gun for its brain.
  gun.FromCannonAI->FromCannonControl = gun;
  Equip(gun, barrel, templates::kFieldShell, AddMuzzle(barrel, length, 0.9f), report);
  return gun;
}

Gun42PounderControl& AddHeavyGun(Object& mount, Object& barrel, float length, const Clip& report) {
  auto& gun = mount.Add<Gun42PounderControl>();
  auto& brain = mount.Add<Gun42PounderAI>();
  gun.FromGun42PounderAI = brain;
  brain.FromGun42PounderControl = gun;
  Equip(gun, barrel, templates::kHeavyShell, AddMuzzle(barrel, length, 1.5f), report);
  brain.DetectCol = brain.Detection->Add<Trigger>(Shape::Sphere(brain.FireRangeDefault));
  // Left off for the caller to enable once the gun should keep watch.
  brain.DetectCol->Disable();
  return gun;
}

MortarControl& AddMortar(Object& mount, Object& barrel, float length) {
  auto& mortar = mount.Add<MortarControl>();
  auto& brain = mount.Add<MortarAI>();
  // 300 degrees is the same as -60, and a negative angle lifts the muzzle, so the tube rests at an
  // elevation of 60.
  barrel.SetLocalAngles({300, 0, 0});
  mortar.Barrel = barrel;
  mortar.MortarProjectilePrefab = &templates::kMortarBomb;
  mortar.Muzzle = AddMuzzle(barrel, length, 0.5f);
  mortar.Muzzle->SmokeSeconds = 6;
  mortar.MortarAudioSource = AddSpeaker(mount, SoundKind::kCannon, clips::kMortarFire);
  brain.Detection = AddHiddenVolume(mount, "Detection", Shape::Sphere(kMortarLookout));
  auto& detector = AddDetector<MortarDetect>(*brain.Detection);
  mortar.RefMortarAI = detector.RefMortarAI = brain;
  brain.RefMortarControl = detector.RefMortarControl = mortar;
  return mortar;
}

// The barrel must already hang under the part that traverses, because its parent is taken as that
// part. Moving the barrel afterwards would leave the gun turning the old parent.
GatlingGunControl& AddMachineGun(Object& mount, Object& barrel, float length, float sight) {
  auto& gun = mount.Add<GatlingGunControl>();
  auto& brain = mount.Add<GatlingGunAI>();
  gun.BarrelObject = barrel;
  gun.BarrelHorizAimObject = barrel.Parent();
  gun.FireParticles = AddHiddenEffect(barrel, "Flash", effects::kMachineGunFlash, kForward * length);
  gun.SmokeParticles = AddHiddenEffect(barrel, "Smoke", effects::kMachineGunSmoke, kForward * length);
  brain.GatlingAudioSource = AddSpeaker(mount, SoundKind::kShot, clips::kHeavyMachineGunBurst);
  brain.Detection = AddHiddenVolume(mount, "Detection", Shape::Sphere(sight));
  auto& detector = AddDetector<GatlingGunDetect>(*brain.Detection);
  gun.RefGatlingGunAI = detector.RefGatlingGunAI = brain;
  brain.RefGatlingGunControl = detector.RefGatlingGunControl = gun;
  return gun;
}

}  // namespace motti
