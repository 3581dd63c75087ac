/*
 * Flies a rocket or a flare and turns what it meets into damage, credit and a blast. Frame runs
 * the thrust and the fuse of the two powered kinds, and Hit sorts contacts by tag; both can end in
 * ExplodeShell, which calls Burst once. Burst leaves a blast for a rocket, but for a flare it
 * marks the spot with the artillery and airplane managers. From then on the kind is kSpent, which
 * stops thrust and fuse in later frames.
 */
#include "artillery/rounds/rocket_projectile.h"

#include "artillery/artillery_manager.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "artillery/rounds/hit_credit.h"
#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/trail.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "player/weapons/flare_pistol_projectile_control.h"
#include "shell/game_manager.h"
#include "shell/quick_text_ui.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

constexpr float kRocketLifetime = 15;
constexpr float kFlareLifetime = 90;
constexpr float kNoseDrop = 10;  // degrees a second
constexpr float kWaterDragFactor = 10;

}  // namespace

void RocketProjectile::Started() {
  const Vec3 angles = Self().Angles();
  // Drops the roll that it was launched with and keeps pitch and yaw.
  Self().SetAngles({angles.x, angles.y, 0});
  const bool flare = ProjectileType == RocketKind::kFlare;
  Self().DestroyAfter(flare ? kFlareLifetime : kRocketLifetime);
  if (flare) BySide(PlayerSide(), FlareAirSupportParticlesFIN, FlareAirSupportParticlesRUS)->Show();
  ShellIncomingAudioSource->Play();
}

void RocketProjectile::Frame() {
  FlightTime += kFrameTime;
  if (ProjectileType == RocketKind::kConstantThrust) FlyWithConstantThrust();
  if (ProjectileType == RocketKind::kShortBurn) FlyWithShortBurn();
  if (ProjectileType == RocketKind::kConstantThrust || ProjectileType == RocketKind::kShortBurn) {
    // The fuse counts down for the powered kinds only. A flare ends by a contact or by its
    // lifetime.
    FuseTime -= kFrameTime;
    if (FuseTime <= 0) ExplodeShell();
  }
  // The drag is multiplied, so it matters that EntersWater returns true just once: otherwise it
  // would grow tenfold with each frame under water.
  if (!Exploded && EntersWater()) ProjectileRigidbody->SetDrag(ProjectileRigidbody->Drag() * kWaterDragFactor);
}

void RocketProjectile::FlyWithConstantThrust() {
  ProjectileRigidbody->AddForce(Self().Forward() * RocketForce);
  // A new wobble is drawn in about one frame of five and holds in between, so the rocket swerves
  // instead of trembling.
  if (random::Chance(0.2f)) Wobble = Vec3{random::Int(-5, 5), random::Int(-5, 5), random::Int(-10, 10)};
  Self().Turn(Wobble * kFrameTime);
  Self().Turn({kNoseDrop * kFrameTime, 0, 0});
}

void RocketProjectile::FlyWithShortBurn() {
  if (FlightTime <= PropulsionBurnTime) ProjectileRigidbody->AddForce(Self().Forward() * RocketForce);
  if (random::Chance(0.25f)) Wobble = random::Offset({Inaccuracy, Inaccuracy, 0});
  // The nose drop is part of the pitch rate here: a Wobble.x of 5 turns the nose by 5 + 10 = 15
  // degrees a second.
  Self().Turn(wobble_turn_.Of(Vec3(Wobble.x + kNoseDrop, Wobble.y, 0) * kFrameTime));
}

void RocketProjectile::Hit(const Contact& contact) {
  if (Exploded) return;
  const Object& other = contact.Other;
  const Tag tag = other.GetTag();
  if (tags::SideOfSoldier(tag) != Side::kNone) {
    const Side victim = KillSoldier(other);
    if (ShotByPlayer) {
      QuickTextUI::Instance->SetText(victim == Side::kFinnish ? "Axis Soldier Killed!" : "Soviet Soldier Killed!");
      TallyKill(victim);
    }
    ExplodeShell();
  } else if (tag == tags::kPlayer) {
    StrikePlayer();
  } else if (tag == tags::kTerrain && !UnderWater) {
    // A rocket that is already under water does not get here; touching the bottom neither digs a
    // crater nor sets it off.
    if (!Nebelwerfer41Nebel) DigCrater(other, Crater::kSmall);
    ExplodeShell();
  } else if (tag == tags::kTank) {
    HitTank(other);
  } else if (tag == tags::kDestruct) {
    ExplodeShell();
    StrikeBuilding(other);
  }
}

// It is the blast that finds out whether the tank is wrecked.
void RocketProjectile::HitTank(const Object& hull) {
  TankControl& tank = *hull.GetInParents<TankControl>();
  // A tank with 70 hit points falls to any hit of the first kind, which takes at least 80, and
  // outlasts one of the second, which takes at most 60. The loss comes before CreditTankHit,
  // because the message there depends on the hit points that are left.
  tank.HP -= PanzerschreckRPzB54Type ? random::Float(80, 120) : random::Float(40, 60);
  if (ShotByPlayer) CreditTankHit(tank);
  ExplodeShell();
}

void RocketProjectile::CreditTankHit(TankControl& tank) const {
  tank.DmgByplayer += 60;
  // SideOf gets true for any faction but the Finnish one. Hitting a tank of the player's own side
  // costs reputation and earns no experience.
  if (SideOf(tank.RefTankAI->Faction != Side::kFinnish) == PlayerSide()) {
    LoseReputation();
  } else {
    SkillManager& skills = *SkillManager::Instance;
    const bool flying = PlayerMotor::Instance->Flying;
    skills.Xp += flying ? 10 : 5;
    if (random::Chance(0.5f)) (flying ? skills.GroundAttack : skills.Artillery) += skills.SkillGain;
  }
  ShowTankHit(tank);
}

void RocketProjectile::Burst() {
  // Read before the kind is overwritten, as the choice between mark and blast still depends on it.
  const bool flare = ProjectileType == RocketKind::kFlare;
  ProjectileType = RocketKind::kSpent;
  RocketFireParticles->Hide();
  if (const Ref<Trail> trail = Self().Get<Trail>()) trail->Disable();
  if (flare) {
    MarkForPlayer();
    return;
  }
  CannonShellDmgCol& blast = *LeaveBlast(ExplosionShellDmgColPrefab).Get<CannonShellDmgCol>();
  if (!Nebelwerfer41Nebel) {
    // Only ever switches the flag on, so a blast whose prefab has it set keeps it. A smoke
    // rocket's blast is left as its prefab made it.
    blast.Gun42PounderType |= Gun42PounderType;
    blast.ShotByPlayer = ShotByPlayer;
  }
  ShowExplosion(1, Nebelwerfer41Nebel ? 16 : 6);
  RocketMeshes->Hide();
}

void RocketProjectile::MarkForPlayer() {
  RefFlarePistolProjectileControl->MarkPosition();
  ArtilleryManager& artillery = *ArtilleryManager::Instance;
  artillery.PlayerMarkPosActive = true;
  artillery.DelayMarkPosNull();
  AirplaneManager& air_force = *AirplaneManager::Instance;
  air_force.PlayerMarkPosActive = true;
  air_force.PlayerMarkAirsupportFlare = Self();
  air_force.DelayMarkPosNull();
}

}  // namespace motti
