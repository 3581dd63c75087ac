/*
 * Carries a round from launch to burst. Step counts the flight time and sets off a fuse set by the
 * player, while Hit picks a handler by the tag of what was struck. The handlers deal the direct
 * damage, credit the player and in many cases explode the round. Burst leaves the blast that suits
 * the projectile type and hides the model. Once Exploded is set, Step and Hit do nothing more.
 */
#include "artillery/rounds/cannon_projectile.h"

#include "artillery/rounds/aa_cannon_shell_dmg_col.h"
#include "artillery/rounds/cannon_case_shot_dmg_col.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "artillery/rounds/hit_credit.h"
#include "common/tags.h"
#include "platform/audio/speaker.h"
#include "platform/render/emitter.h"
#include "platform/render/model_view.h"
#include "platform/render/trail.h"
#include "player/boot_camp_manager.h"
#include "player/kill_credit.h"
#include "player/player_motor.h"
#include "player/skill_manager.h"
#include "shell/game_manager.h"
#include "shell/messages.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/trains/train_engine.h"

namespace motti {
namespace {

constexpr float kLifetime = 12;
constexpr float kAirplaneDamage = 25;
constexpr float kClearOfOwnTrain = 0.2f;  // seconds of flight
constexpr int kSmallestCrew = 2;          // a bullet leaves a tank that many

}  // namespace

void CannonProjectile::Started() {
  // A limit for rounds that never hit anything.
  Self().DestroyAfter(kLifetime);
  const bool whistles = !(AirplaneBomb || L39LahtiAP || AntiAirShell40mm || AirplaneMG);
  if (whistles && ShellIncomingAudioSource)
    ShellIncomingAudioSource->PlayOnce(SoundClips::Instance->CannonShellIncoming);
  // The shell bursts at a random moment from 0.6 to 2 seconds after it starts. If the player has
  // set the fuse, Step handles it instead.
  if (AntiAirShell40mm && !FuseSetByPlayer) CallAfter<&Munition::ExplodeShell>(random::Float(0.6f, 2));
}

void CannonProjectile::Step() {
  if (Exploded) return;
  EntersWater();
  // The time of this step is added only afterwards, so the round bursts on the first step that
  // begins at or after FuseTime. A round without a bursting charge ignores the fuse.
  if (FuseSetByPlayer && HasBurstingCharge(ProjectileType) && FlightTime >= FuseTime) ExplodeShell();
  FlightTime += kStepTime;
}

// Something with a tag not listed here has no effect on the round, which stays live.
void CannonProjectile::Hit(const Contact& contact) {
  if (Exploded) return;
  const Object& other = contact.Other;
  const Tag tag = other.GetTag();
  if (tags::SideOfSoldier(tag) != Side::kNone) {
    HitSoldier(other);
  } else if (tag == tags::kPlayer) {
    StrikePlayer();
    ExplodeShell();
  } else if (tag == tags::kAirplane) {
    HitAirplane(other);
  } else if (tag == tags::kTrainEngine) {
    HitTrain(other);
  } else if (tag == tags::kTargetDummy) {
    HitTargetDummy(other);
  } else if (tag == tags::kTerrain) {
    HitTerrain(other);
  } else if (tag == tags::kTank) {
    HitTank(other);
  } else if (tag == tags::kDestruct || tag == tags::kStructure) {
    if (ProjectilesExplodeOnImpact) ExplodeShell();
    // The building is struck even if the round doesn't explode on impact. A kStructure takes no
    // damage here and can only set the round off.
    if (tag == tags::kDestruct) StrikeBuilding(other);
  }
}

void CannonProjectile::HitSoldier(const Object& soldier) {
  const Side victim = KillSoldier(soldier);
  if (ShotByPlayer) {
    ShowSoldierKilled(victim);
    TallyKill(victim);
    // A Finnish victim counts four times as much as one of another side.
    PractiseVehicleGunnery(victim == Side::kFinnish ? 1 : 0.25f);
  }
  ExplodeShell();
}

// The airplane notices the loss by itself, in its next frame.
void CannonProjectile::HitAirplane(const Object& airplane) {
  AirplaneControl& control = *airplane.GetInParents<AirplaneControl>();
  control.HP -= kAirplaneDamage;
  if (ShotByPlayer) {
    ShowText("Airplane Hit!", "Самолет Хит!");
    control.DmgByplayer += kAirplaneDamage;
    SkillManager& skills = *SkillManager::Instance;
    // A hit on the player's own side costs reputation and earns nothing. Against others, a flying
    // player has an even chance of air combat skill and 10 Xp. If that fails, or if he is on the
    // ground, he gets 5 Xp.
    if (airplane.GetInParents<AirplaneAI>()->Faction == PlayerSide()) {
      LoseReputation();
    } else if (PlayerMotor::Instance->Flying && random::Chance(0.5f)) {
      skills.AirCombat += skills.SkillGain;
      skills.Xp += 10;
    } else {
      skills.Xp += 5;
    }
  }
  ExplodeShell();
}

// A round that has flown far is spent, and glances off after the first blow.
void CannonProjectile::HitTrain(const Object& locomotive) {
  // A gun on a train may touch its own engine as it fires, so contacts in the first 0.2 seconds
  // are ignored.
  if (FlightTime < kClearOfOwnTrain) return;
  TrainEngine& engine = *locomotive.GetInParents<TrainEngine>();
  engine.HP -= 10;
  // Written on each hit, so the flag tells of the latest round only. It is set before UpdateHP,
  // which can then rely on it.
  engine.HitByPlayer = ShotByPlayer;
  engine.UpdateHP();
  // A round at 1.5 seconds always goes on to the second blow and costs the engine 15 to 25 in all.
  // One at 3 seconds or more costs 10 and stays unexploded. Between 2 and 3 seconds the draw
  // decides.
  if (FlightTime >= random::Float(2, 3)) return;
  engine.HP -= random::Float(5, 15);
  engine.UpdateHP();
  ExplodeShell();
}

// The effect plays whoever fired, but only the player's hits are counted. The round does not
// explode here.
void CannonProjectile::HitTargetDummy(const Object& dummy) const {
  if (const Ref<Emitter> effect = dummy.GetInChildren<Emitter>()) effect->Play();
  if (!ShotByPlayer) return;
  QuickTextUI::Instance->SetText("Target Hit");
  ++BootCampManager::Instance->ArtilleryRangeTargetsHit;
}

void CannonProjectile::HitTerrain(const Object& ground) {
  if (UnderWater) return;
  // A ship's shell bursts on land whatever its impact setting, and digs no crater from here.
  if (ShotByShip) {
    ExplodeShell();
  } else if (ProjectilesExplodeOnImpact) {
    // The condition covers both flags together: a 42-pounder round or a bomb digs a medium crater,
    // and anything else a small one.
    DigCrater(ground, Gun42PounderType || AirplaneBomb ? Crater::kMedium : Crater::kSmall);
    ExplodeShell();
  }
}

// It is the blast that finds out whether the tank is wrecked.
void CannonProjectile::HitTank(const Object& hull) {
  // Drawn once and kept in Dmg, because CreditTankHit adds the same amount to the player's tally.
  // The rifle's bullet is tested first, then the 40 mm shell.
  Dmg = L39LahtiAP ? random::Float(5, 10) : AntiAirShell40mm ? random::Float(8, 10) : random::Float(10, 20);
  TankControl& tank = *hull.GetInParents<TankControl>();
  tank.HP -= Dmg;
  if (ShotByPlayer) CreditTankHit(tank);
  ExplodeShell();
}

// Expects Dmg to hold this hit's damage and the tank's HP to be lowered already. The damage is
// tallied for tanks of either side, but one of the player's own costs him reputation.
void CannonProjectile::CreditTankHit(TankControl& tank) const {
  tank.DmgByplayer += Dmg;
  TankAI& brain = *tank.RefTankAI;
  if (brain.Faction == PlayerSide()) {
    LoseReputation();
  } else if (PractiseVehicleGunnery(0.5f)) {
    SkillManager::Instance->Xp += PlayerMotor::Instance->Flying ? 10 : 5;
  }
  // A tank that is hit turns on the unit that fired, if that is known.
  if (UnitWhichFired) brain.TargetMain = UnitWhichFired;

  // A rifle bullet that isn't fatal kills a crewman three times in four, as long as more than two
  // are left. A crew of 3 can thus fall to 2 but no lower. All other hits get the ordinary report.
  if (!IsFatalHit(tank) && L39LahtiAP && random::Chance(0.75f) && tank.Crew > kSmallestCrew) {
    QuickTextUI::Instance->SetText("Vehicle Crew Killed!");
    --tank.Crew;
    TallyKill(brain.Faction);
  } else {
    ShowTankHit(tank);
  }
}

// Types other than case shot and shell leave no blast, but still show the explosion and lose their
// model.
void CannonProjectile::Burst() {
  if (ProjectileType == ShellType::kCaseShot) {
    CannonCaseShotDmgCol& fragments = *LeaveBlast(ExplosionCaseShotDmgColPrefab).Get<CannonCaseShotDmgCol>();
    // The flag is only ever added, so a prefab that already has it keeps it. ShotByPlayer is
    // overwritten instead, because it belongs to the single shot.
    fragments.Gun42PounderType |= Gun42PounderType;
    fragments.ShotByPlayer = ShotByPlayer;
  } else if (ProjectileType == ShellType::kShell) {
    LeaveShellBlast();
  }
  ShowExplosion();
  MeshRendererProjectile->Disable();
  if (TrailRendererProjectile) TrailRendererProjectile->Disable();
}

// A blast acts on the ground, in the air, or both.
void CannonProjectile::LeaveShellBlast() {
  const Object& blast = LeaveBlast(ExplosionShellDmgColPrefab);
  // The ground part may sit on a child of the blast, while the air part is sought on the blast
  // itself. Each is tested because a prefab need not have both.
  if (const Ref<CannonShellDmgCol> ground = blast.GetInChildren<CannonShellDmgCol>()) {
    ground->Gun42PounderType |= Gun42PounderType;
    ground->ShotByPlayer = ShotByPlayer;
  }
  if (const Ref<AACannonShellDmgCol> air = blast.Get<AACannonShellDmgCol>()) air->ShotByPlayer = ShotByPlayer;
}

}  // namespace motti
