// What a soldier does with his weapons. Most of these run a second or two after he decided on them, so each checks
// again that it still can.
#include "economy/build_manager.h"
#include "infantry/soldier_ai.h"
#include "infantry/soldier_at.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/musket_projectile.h"
#include "shell/sound_clips.h"

namespace motti {
namespace {

// Degrees about each axis.
float SpreadOf(const SoldierMotor& body, Side side) {
  // Sharpshooter is tested before the machine gun, so a man with both flags gets the tighter
  // spread. A man of neither side gets 0 and shoots exactly along his musket.
  if (side == Side::kSoviet) return body.Sharpshooter ? 0.3f : body.MG_Infantry ? 0.7f : 0.5f;
  if (side != Side::kFinnish) return 0;
  if (body.Sharpshooter) return body.Vaskel ? 0.15f : 0.25f;
  return body.SMG_Infantry ? 0.6f : 0.4f;
}

const Clip* ShotSoundOf(const SoldierMotor& body) {
  const SoundClips& clips = *SoundClips::Instance;
  // Here the machine gun comes before the sharpshooter, the reverse of the order in SpreadOf.
  if (body.MG_Infantry) return random::Chance(0.75f) ? clips.DP27Burst3XLong : clips.DP27SingleShotShort;
  if (body.Sharpshooter) return clips.SniperRifleFire;
  return body.SMG_Infantry ? clips.SuomiKp31Burst3xShort : clips.MosinNagantSingleShot;
}

Vec3 AheadOf(const Object& object, float metres) { return object.Position() + object.Forward() * metres; }

void PushForward(Object& missile, float force) { missile.Get<Body>()->AddLocalForce(kForward * force); }

}  // namespace

void SoldierAI::FireMusket() {
  SoldierMotor& body = *FromSoldierMotor;
  if (body.Dead || !body.MusketLoaded || !body.Aiming) return;
  RaycastTargetLineOfSight();
  PlayShot(ShotSoundOf(body), random::Float(0.98f, 1));
  // Drops other shots still pending from earlier decisions. It has to come before FollowUpShot, or
  // it would wipe out the follow-up just scheduled.
  Cancel<&SoldierAI::FireMusket>();

  // The qualifier is needed because inside the class the plain name MusketProjectile means the
  // member assigned below, which hides the type.
  const Ref<motti::MusketProjectile> bullet = AmmoPoolAI::Instance->GetRifleBullet();
  // With no bullet from the pool the musket stays loaded and no follow-up is scheduled, so a later
  // decision can try again.
  if (!bullet) return;
  MusketProjectile = bullet->Self();
  // Pooled bullets are used again, so both marks are written for each shot. Otherwise a bullet
  // could keep those of its last shooter.
  bullet->ShotBySoldierUnderCommand = CommandedByPlayer;
  bullet->ShotByVaskel = body.Vaskel;
  bullet->ProjectileFiredAmmoPoolAI();
  const Quat spread = FromAngles(random::Offset(Vec3(SpreadOf(body, Faction))));
  // Multiplying the spread in on the right turns the shot about the musket's own axes. The bullet
  // starts 1 m ahead of the musket.
  bullet->Launch(SideOf(Soviet), AheadOf(*body.Musket, 1), body.Musket->Rotation() * spread, 2000);

  ShowMuzzleFlash(0.35f);
  FollowUpShot();
}

// An automatic weapon stays loaded and rolls again after each shot. At a chance of 0.8 that
// averages four more shots after the first, at 0.75 three. The burst ends with a failed roll, his
// death or a lowered aim.
void SoldierAI::FollowUpShot() {
  SoldierMotor& body = *FromSoldierMotor;
  const auto fire_again = [this](float chance, float delay) {
    if (random::Chance(chance)) CallAfter<&SoldierAI::FireMusket>(delay);
  };
  if (body.SMG_Infantry) return fire_again(0.8f, 0.2f);
  if (body.MG_Infantry) return fire_again(0.75f, 0.3f);
  if (body.Vaskel) return fire_again(0.4f, 1);

  CallAfter<&SoldierAI::MusketReloaded>(2);
  CallAfter<&SoldierAI::ReloadSound>(0.5f);
  // The flag and its animator twin change together, here and in MusketReloaded. Until then
  // FireMusket returns early, and a standing man with a distant target will probably charge.
  body.MusketLoaded = false;
  body.HumanAnimator->SetBool("MusketLoaded", false);
}

void SoldierAI::MusketReloaded() {
  FromSoldierMotor->MusketLoaded = true;
  FromSoldierMotor->HumanAnimator->SetBool("MusketLoaded", true);
}

void SoldierAI::ReloadSound() {
  if (!FromSoldierMotor->Dead && random::Chance(0.4f)) FromSoldierMotor->Shout(soldier_sounds::ReloadCall(Faction));
}

void SoldierAI::FireAT() {
  SoldierMotor& body = *FromSoldierMotor;
  // RefSoldierAT is set for anti-tank riflemen only and is used without further tests below.
  if (body.Dead || !RefSoldierAT || !body.Aiming) return;
  RaycastTargetLineOfSight();
  PlayShot(SoundClips::Instance->AntiTankRifleFire, random::Float(1.1f, 1.15f));
  Cancel<&SoldierAI::FireAT>();

  Object& round = Spawn(RefSoldierAT->L39ProjectilePrefab, AheadOf(*body.Musket, 1.5f), body.Musket->Rotation());
  // The turn must come before the push. The force acts along the round's own forward axis, so this
  // is what scatters the shot.
  round.Turn(random::Offset(Vec3(0.15f)));
  PushForward(round, 30000);
  RefSoldierAT->L39Projectile = round;

  // This smoke belongs to the anti-tank rifle alone, so it is shown and timed here and not in
  // ShowMuzzleFlash.
  body.MusketFireSmoke->Show();
  CallAfter<&SoldierAI::MusketSmokeParticleOff>(2);
  ShowMuzzleFlash(1);
  RefSoldierAT->AntiTankGunIsReady = false;
  body.HumanAnimator->SetBool("MusketLoaded", false);
  CallAfter<&SoldierAI::L39ATReloaded>(6);
}

void SoldierAI::L39ATReloaded() {
  RefSoldierAT->AntiTankGunIsReady = true;
  FromSoldierMotor->HumanAnimator->SetBool("MusketLoaded", true);
}

void SoldierAI::PanzerfaustFire() {
  // Cancelled before the tests, so a launch that fails them also drops the others still pending.
  // FireMusket cancels only after its tests.
  Cancel<&SoldierAI::PanzerfaustFire>();
  if (FromSoldierMotor->Dead || PanzerfaustRockets <= 0 || !TargetMain) return;
  --PanzerfaustRockets;
  // He must turn first, because the rocket takes its heading from his.
  Self().Face(TargetMain->Position());
  HandGrenade = Spawn(BuildManager::Instance->PanzerfaustRocket60, AheadOf(*FromSoldierMotor->Musket, 1),
                      FromAngles(random::Int(-12, -5), Self().Heading(), 0));
  PushForward(*HandGrenade, 5000);
  if (random::Chance(0.2f)) FromSoldierMotor->Shout(SoundClips::Instance->WatchOut);
}

void SoldierAI::ThrowHandgrenade() {
  Cancel<&SoldierAI::ThrowHandgrenade>();
  if (FromSoldierMotor->Dead || !TargetMain) return;
  --Grenades;
  Self().Face(TargetMain->Position());
  HandGrenade =
      Spawn(HandGrenadePrefab(Faction), AheadOf(Self(), 1) + Self().Up(), FromAngles(-45, Self().Heading(), 0));
  // The push grows with the distance: 560 at 20 m, 620 at 40 m.
  PushForward(*HandGrenade, 3 * Distance(TargetMain->Position(), Position()) + 500);
  if (random::Chance(0.5f)) FromSoldierMotor->Shout(SoundClips::Instance->WatchOut);
}

Loop SoldierAI::GrenadeReloadTimer() {
  while (true) {
    co_await Seconds(30);
    // Sets the count and does not add to it. A man with one grenade left gets nothing, and one who
    // has just thrown his last waits up to 30 seconds.
    if (Grenades <= 0) Grenades = 2;
    if (FromSoldierMotor->AT_PanzerfaustInfantry && PanzerfaustRockets <= 0) PanzerfaustRockets = 3;
  }
}

void SoldierAI::BayonetCharge() {
  // Makes a shot that is still pending return without firing during the charge.
  FromSoldierMotor->Aiming = false;
  FromSoldierMotor->HumanAnimator->SetBool("Aim", false);
  // Needs a live TargetMain. The waypoint is fixed here and corrected once, 2 seconds later, so he
  // runs to where the enemy was and does not follow each step.
  Waypoint = TargetMain->Position();
  SetCharging(true);
  CallAfter<&SoldierAI::StopBayonetCharge>(random::Int(4, 6));
  CallAfter<&SoldierAI::BayonetChargeWaypointUpdate>(2);
}

void SoldierAI::BayonetChargeWaypointUpdate() {
  // If the target has gone by now, he runs on to the last waypoint.
  if (TargetMain) Waypoint = TargetMain->Position();
}

void SoldierAI::BayonetChargeSoundStd() {
  if (random::Chance(0.6f)) FromSoldierMotor->Shout(soldier_sounds::ChargeCry(Faction));
}

void SoldierAI::StopBayonetCharge() { SetCharging(false); }

void SoldierAI::SetCharging(bool charging) {
  SoldierMotor& body = *FromSoldierMotor;
  // The animation, the body's flag and the bayonet's damage collider have to agree, so both the
  // start and the end of a charge go through here. A body may have no such collider.
  body.HumanAnimator->SetBool("BayonetCharge", charging);
  body.BayonetCharge = charging;
  if (body.BayonetDmgCol) body.BayonetDmgCol->SetShown(charging);
}

void SoldierAI::MusketToLeftHand() { HoldMusket(*FromSoldierMotor->LeftHand, {-0.33f, 0.2f, 0.015f}, {105, 50, 335}); }

void SoldierAI::MusketToRightHand() {
  HoldMusket(*FromSoldierMotor->RightHand, {-0.316f, -0.235f, -0.017f}, SoldierMotor::kCarriedWeaponAngles);
}

void SoldierAI::HoldMusket(Object& hand, Vec3 local_position, Vec3 local_angles) {
  Object& musket = *FromSoldierMotor->Musket;
  // The parent must be set first, since the position and angles that follow are relative to the
  // hand.
  musket.SetParent(hand);
  musket.SetLocalPosition(local_position);
  musket.SetLocalAngles(local_angles);
}

void SoldierAI::PlayShot(const Clip* clip, float pitch) {
  const Ref<Speaker> speaker = FromSoldierMotor->MusketAudioSource;
  // A man without a speaker still fires, only silently.
  if (!speaker) return;
  speaker->Pitch = pitch;
  speaker->PlayOnce(clip);
}

void SoldierAI::ShowMuzzleFlash(float seconds) {
  FromSoldierMotor->MusketFireParticles->Show();
  FromSoldierMotor->MusketSmokeCloudParticles->Show();
  CallAfter<&SoldierAI::MusketFireParticleOff>(seconds);
  CallAfter<&SoldierAI::MusketSmokeCloudParticleOff>(5);
}

void SoldierAI::MusketSmokeParticleOff() { FromSoldierMotor->MusketFireSmoke->Hide(); }
void SoldierAI::MusketFireParticleOff() { FromSoldierMotor->MusketFireParticles->Hide(); }
void SoldierAI::MusketSmokeCloudParticleOff() { FromSoldierMotor->MusketSmokeCloudParticles->Hide(); }

}  // namespace motti
