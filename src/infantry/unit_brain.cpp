/*
 * Holds the shared steps of a brain: being counted in and out of a side's forces, choosing a
 * waypoint, scanning the target list and firing a pistol. ScanMen walks the list and passes
 * candidates to ConsiderMan, which settles on TargetMain, has the derived class cast its ray, and
 * attacks if LineOfSight came out true. TargetMain must therefore be set before the ray is cast.
 */
#include "infantry/unit_brain.h"

#include "campaign/strategy_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/tags.h"
#include "infantry/soldier_manager.h"
#include "infantry/targets.h"
#include "platform/audio/speaker.h"
#include "platform/physics/physics.h"
#include "player/weapons/musket_projectile.h"
#include "shell/sound_clips.h"
#include "shell/war_manager.h"

namespace motti {

void UnitBrain::CountIn(int sector) const {
  WarManager& war = *WarManager::Instance;
  ++war.ForceCount(Faction);
  WarManager::Add(war.SectorForces(Faction), sector);
}

void UnitBrain::LeaveCommand() {
  if (!CommandedByPlayer) return;
  SoldierManager::Instance->SoldiersCommanded.Remove(Self());
  DisplayText->Hide();
}

void UnitBrain::LeaveStronghold() {
  // Without a side there is no list of soldiers to leave, so kNone stops here as well.
  if (!StrongholdNear || !Stronghold || Faction == Side::kNone) return;
  StrongpointControl& stronghold = *Stronghold->Get<StrongpointControl>();
  stronghold.SoldiersNear(Faction).Remove(Self());
  // Comes after the removal, so that the strongpoint is reckoned without him.
  stronghold.UpdateStrongpoint();
}

void UnitBrain::CountLoss() const {
  WarManager& war = *WarManager::Instance;
  --war.ForceCount(Faction);
  WarManager::Add(war.SectorForces(Faction), war.ActiveSector, -1);
  WarManager::Add(war.SectorDeaths(Faction), war.ActiveSector);
}

void UnitBrain::Retire() {
  if (SoldierDetect) SoldierDetect->Hide();
  Disable();
  StopAllLoops();
}

// False means there is no need to set out, yet Waypoint may have changed: in a retreat it becomes
// RetreatPostion, and near the objective it is set all the same. An objective more than 1,000 away
// is ignored. Distances are compared as squares: 120 away gives 14,400, above 10,000, so he goes;
// 80 gives 6,400 and he stays.
bool UnitBrain::HeadForObjective(Vec3 from) {
  if (Faction == Side::kNone) return false;
  const StrategyManager& command = *StrategyManager::Of(Faction);
  if (!command.ObjectivePrimary) {
    if (command.InRetreat) Waypoint = RetreatPostion;
    return false;
  }
  if (Distance(command.ObjectivePrimary->Position(), Position()) > 1000) return false;
  Waypoint = PlaceAround(*command.ObjectivePrimary);
  DistanceToObjectiveSqr = DistanceSquared(Waypoint, from);
  return DistanceToObjectiveSqr > Squared(100);
}

// An objective that is not a strongpoint, or none at all, counts as lying in either region.
bool UnitBrain::IsObjectiveInRegion(bool louisiana) const {
  const Ref<Object> objective = StrategyManager::Of(Faction)->ObjectivePrimary;
  const Ref<StrongpointControl> stronghold = objective ? objective->Get<StrongpointControl>() : nullptr;
  return !stronghold || stronghold->LocatedInLouisiana == louisiana;
}

void UnitBrain::Look(Vec3 eye, Vec3 point, float reach, std::initializer_list<Tag> also) {
  const std::optional<RayHit> hit = CastRay(eye, point - eye, reach);
  // A ray that meets nothing leaves LineOfSight as the previous one set it.
  if (!hit) return;
  const Tag seen = hit->Other->GetTag();
  LineOfSight = seen == BySide(Faction, tags::kSoldierN, tags::kSoldierS) || seen == tags::kPlayer ||
                std::ranges::find(also, seen) != also.end();
}

void UnitBrain::ScanMen(float range) {
  TargetDistance = kUnratedTarget;
  TargetsToRemove.Clear();
  for (const Ref<Object> target : *Targets) {
    const bool alive = IsLiveMan(target);
    const float distance = alive ? DistanceSquared(target->Position(), Position()) : kUnratedTarget;
    // Only noted here and removed after the loop, since taking entries out of the list while
    // walking it would upset the iteration.
    if (!alive || distance > Squared(range)) TargetsToRemove.Add(target);
    // TargetDistance is a square already, so a later entry nearly always takes over.
    if (target && distance < Squared(TargetDistance)) ConsiderMan(target, distance);
  }
  for (const Ref<Object> target : TargetsToRemove) Targets->Remove(target);
}

void UnitBrain::ConsiderMan(Ref<Object> target, float distance_squared) {
  TargetMain = target;
  TargetDistance = distance_squared;
  // Half the time a random man from the list takes the place of the one being considered, which
  // spreads fire over several targets. A null pick leaves the first choice standing.
  if (const Ref<Object> other = random::Chance(0.5f) ? random::Pick(*Targets) : nullptr) {
    TargetMain = other;
    TargetDistance = DistanceSquared(other->Position(), Position());
  }
  RaycastTargetLineOfSight();
  if (LineOfSight) AttackTarget();
}

void UnitBrain::Discharge(const Sidearm& sidearm, float spread) {
  if (sidearm.Report) {
    sidearm.Report->Pitch = random::Float(0.98f, 1);
    sidearm.Report->PlayOnce(SoundClips::Instance->MusketSpringfieldFire);
  }
  const Object& pistol = *sidearm.Pistol;
  const Vec3 muzzle = pistol.Position() + pistol.Forward();
  MusketProjectile = Spawn(sidearm.Bullet, muzzle);
  // The member MusketProjectile hides the class of the same name, so the type needs its namespace
  // here.
  motti::MusketProjectile& bullet = *MusketProjectile->Get<motti::MusketProjectile>();
  bullet.ShotBySoldierUnderCommand = CommandedByPlayer;
  // Starts one unit in front of the pistol and strays from its direction by a random angle within
  // the spread. Who commanded the shot is noted on the bullet before it is launched.
  bullet.Launch(Faction, muzzle, pistol.Rotation() * FromAngles(random::Offset(Vec3(spread))), 2000);

  for (const Ref<Object>& effect : {sidearm.Smoke, sidearm.Flash, sidearm.Cloud}) effect->Show();
  // The effects go out one by one: flash after one second, smoke after two, cloud after five.
  CallAfter<&UnitBrain::PistolSmokeParticleOff>(2, sidearm.Smoke, sidearm.Voice);
  CallAfter<&UnitBrain::PistolParticleOff>(1, sidearm.Flash);
  CallAfter<&UnitBrain::PistolParticleOff>(5, sidearm.Cloud);
}

void UnitBrain::PistolSmokeParticleOff(Ref<Object> smoke, Ref<Speaker> voice) {
  smoke->Hide();
  // Two seconds have passed since the shot, so he may have died and must not call out.
  if (IsLiveMan(Self()) && random::Chance(0.5f)) voice->PlayOnce(SoundClips::Instance->CommenceFiring);
}

void UnitBrain::PistolParticleOff(Ref<Object> effect) { effect->Hide(); }

}  // namespace motti
