/*
 * Carries a bullet through its cycle: taken from a pool, launched, ended by a hit or by its timer,
 * and put back. ShotByPlayer selects the pool, the ready flag and the layer, so it must be set
 * before launch and stay unchanged until the bullet is back. A hit is sorted by tag, and kills by
 * the player pass on to the tally, the range rule and the skill rewards. SelfDestruct is the
 * common end of all these paths.
 */
#include "player/weapons/musket_projectile.h"

#include "common/layers.h"
#include "common/tags.h"
#include "infantry/animals/reindeer_control.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/body.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"
#include "player/boot_camp_manager.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/player_stats.h"
#include "player/player_tools.h"
#include "player/skill_manager.h"
#include "player/weapons/ammo_pool_ai.h"
#include "player/weapons/ammo_pool_mg.h"
#include "player/weapons/wounds.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"

namespace motti {
namespace {

constexpr int kPlayerDamage = 25;
constexpr float kReindeerDamage = 50;
constexpr int kMostReady = 300;  // bullets a pool keeps idle

bool HoldsSniperRifle() { return PlayerTools::Instance->ActiveTool == Tool::kSniperRifle; }

}  // namespace

void MusketProjectile::ProjectileFiredAmmoPoolPlayer() {
  ReadyForAmmoPool = false;
  // The tool in hand at the moment of firing sets the flight time: five seconds for the sniper
  // rifle, three for the rest.
  SelfDestructAfter(HoldsSniperRifle() ? 5 : 3);
}

void MusketProjectile::ProjectileFiredAmmoPoolAI() {
  ReadyForAmmoPoolAI = false;
  SelfDestructAfter(1.5f);
}

void MusketProjectile::Launch(Side shooter, Vec3 position, Quat rotation, float force) {
  // The layer depends on ShotByPlayer first, and the shooter's side counts only for other bullets.
  Self().SetLayer(ShotByPlayer ? layers::kPlayersBullets : layers::Bullets(shooter));
  Self().SetPose(position, rotation);
  Self().Show();
  // HitSoldier switches the renderer off and SelfDestruct the trail, so a reused bullet would fly
  // unseen without these two calls.
  Renderer->Enable();
  TrailRenderer->Enable();
  ProjectileRigidbody->AddLocalForce(kForward * force);
}

void MusketProjectile::SelfDestruct() {
  // A hit and a timer can both end the same flight. The exchange marks the bullet ready and
  // returns the former value, so a second call stops here and cannot add it to the pool twice.
  if (std::exchange(ShotByPlayer ? ReadyForAmmoPool : ReadyForAmmoPoolAI, true)) return;
  AmmoPoolMG& players = *AmmoPoolMG::Instance;
  AmmoPoolAI& others = *AmmoPoolAI::Instance;
  List<Ref<MusketProjectile>>& ready = ShotByPlayer ? players.ProjectilesReady : others.RifleBulletsReady;
  (ShotByPlayer ? players.ProjectilesFired : others.RifleBulletsFired).Remove(this);
  // Machine guns and pistols fire fresh copies; keeping every one of them would let a long battle pile up
  // tens of thousands of idle bullets.
  if (ready.Count() >= kMostReady) return Self().Destroy();
  ready.Add(this);

  // A timer left from this flight would otherwise end the next one early.
  CancelAll();
  Self().Hide();
  TrailRenderer->Disable();
  ProjectileRigidbody->Sleep();
  Self().SetLayer(layers::kDefault);
  Self().SetPose(kZero, kUnturned);
}

// A pistol's bullet is a fresh copy, not one from a pool, and has to time itself.
void MusketProjectile::Started() {
  // A player's bullet without the revolver flag gets no timer here, because
  // ProjectileFiredAmmoPoolPlayer starts it.
  if (ShotByPlayerRevolver) {
    CallAfter<&MusketProjectile::SelfDestruct>(1.2f);
  } else if (!ShotByPlayer) {
    CallAfter<&MusketProjectile::SelfDestruct>(1.5f);
  }
}

void MusketProjectile::Hit(const Contact& contact) {
  Object& other = contact.Other;
  // A soldier returns early because HitSoldier arranges its own delayed end; whatever else is
  // struck, even without a known tag, ends the bullet at once.
  if (const Side side = tags::SideOfSoldier(other.GetTag()); side != Side::kNone) return HitSoldier(other, side);

  if (other.HasTag(tags::kPlayer)) {
    HitPlayer();
  } else if (other.HasTag(tags::kReindeer)) {
    HitReindeer(other);
  } else if (other.HasTag(tags::kHorse)) {
    HitHorse(other);
  } else if (other.HasTag(tags::kTargetDummy)) {
    HitTargetDummy(other);
  }
  SelfDestruct();
}

void MusketProjectile::SelfDestructAfter(float seconds) {
  CancelAll();
  CallAfter<&MusketProjectile::SelfDestruct>(seconds);
}

void MusketProjectile::HitSoldier(Object& man, Side side) {
  const Ref<SoldierMotor> body = man.Get<SoldierMotor>();
  // A man without a motor cannot die or bleed here, yet the kill is still credited, as that of a
  // common soldier.
  if (body) {
    body->SoldierDeath();
    Splatter(body->BloodSplatterParticles, Self());
  }
  if (ShotByPlayer) {
    CreditPlayer(man, side, body && body->HighRankOfficer);
  } else if (ShotBySoldierUnderCommand) {
    SkillManager::Instance->MusketCommandSKillGain();
  }
  if (random::Chance(0.7f) && body) body->Shout(random::Pick(SoundClips::Instance->WoundedAndDeathVoices));

  // The bullet vanishes at once but goes back to its pool 0.2 seconds later. SelfDestructAfter
  // first cancels the flight timer, so only the new one remains.
  Renderer->Disable();
  TrailRenderer->Disable();
  ProjectileRigidbody->Sleep();
  SelfDestructAfter(0.2f);
}

void MusketProjectile::CreditPlayer(const Object& man, Side side, bool officer) {
  SkillManager& career = *SkillManager::Instance;
  // The count by side rises for friend and foe alike, before TallyKill tells them apart.
  ++PlayerStats::Instance->SoldiersKilled(side);
  if (!TallyKill(side)) {
    career.MusketNegativeSkillGain();
  } else {
    ApplyRangeRule(man);
    // A Finnish player gets nothing more for an enemy, not even the message.
    if (PlayerSide() == Side::kFinnish) return;
    officer ? career.HighRankOfficerMusketSkillGainDelayed() : career.MusketSkillGain();
  }
  officer ? ShowOfficerKilled(side) : ShowSoldierKilled(side);
}

void MusketProjectile::ApplyRangeRule(const Object& man) {
  SkillManager& career = *SkillManager::Instance;
  DistanceToTargetHit = RoundToInt(Distance(man.Position(), PlayerMotor::Instance->PlayerPos));
  // The distance is rounded before the test. With an ordinary rifle 119.4 metres becomes 119 and
  // earns the plain skill gain, while 119.6 becomes 120 and counts as a long shot. With the sniper
  // rifle both fall short of 150.
  if (DistanceToTargetHit < (HoldsSniperRifle() ? 150 : 120)) return career.MusketSkillGain();

  ShowHeadline(fmt::format("Range: {}", DistanceToTargetHit), fmt::format("расстояние: {}", DistanceToTargetHit));
  career.Sharpshooter += career.SkillGainFraction;
  ShowText("Sniper+", "снайпер+");
}

void MusketProjectile::HitPlayer() const {
  PlayerStats& player = *PlayerStats::Instance;
  player.Health -= kPlayerDamage;
  if (ShotByVaskel) ShowColorText("Hit by Vaskel!!", "Хит Васкел!!");
  // The health is lowered first, so that the update sees the new value.
  player.HealthUpdate();
  player.CryOut();
}

void MusketProjectile::HitReindeer(const Object& animal) const {
  const Ref<ReindeerControl> reindeer = animal.GetInParents<ReindeerControl>();
  if (!reindeer) return;
  // Each bullet takes 50, so an animal with 100 points left dies at the second hit.
  reindeer->HP -= kReindeerDamage;
  if (reindeer->HP <= 0) reindeer->ReindeerDeath();
  Splatter(reindeer->BloodSplatterParticles, Self());
}

void MusketProjectile::HitHorse(const Object& animal) const {
  // The tagged part may be a child of the horse, hence the search through its parents.
  if (const Ref<HorseControl> horse = animal.GetInParents<HorseControl>()) WoundHorse(*horse, Self());
}

void MusketProjectile::HitTargetDummy(const Object& dummy) const {
  if (const Ref<Emitter> splinters = dummy.GetInChildren<Emitter>()) splinters->Play();
  // Any bullet throws splinters, but only the player's own count as targets hit.
  if (!ShotByPlayer) return;
  QuickTextUI::Instance->SetText("Target Hit");
  ++BootCampManager::Instance->ShootingRangeTargetsHit;
}

}  // namespace motti
