/*
 * Runs the cycle in which a crew finds a target, lays its weapon and fires. A round opens the
 * detector for a moment, the detector fills Targets, and the analysis picks one, drops the stale
 * ones and engages. TargetMain and TargetDistance carry the choice onwards, so the barrel can be
 * laid only after a pick, and the shot follows the laying. Derived brains replace single steps
 * through the virtual methods.
 */
#include "artillery/fire_control.h"

#include "artillery/aimed_weapon.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

constexpr int kStepsBetweenPulses = 420;
constexpr float kLookTime = 0.033f;
constexpr float kTooClose = 5;

}  // namespace

void FireControl::Started() {
  StartLoop<&FireControl::MainTimer>();
  // Starting at a random count spreads the pulses of weapons that start together over different
  // steps.
  FixedFrameCount = random::Int(0, kStepsBetweenPulses + 1);
}

void FireControl::Step() {
  if (++FixedFrameCount >= kStepsBetweenPulses) {
    FixedFrameCount = 0;
    Detection->Show();
  } else if (Detection->IsShown() && !IsPending<&FireControl::DisableDetection>()) {
    Detection->Hide();
  }
}

Loop FireControl::MainTimer() {
  while (true) {
    co_await Seconds(RoundWait());
    if (!Weapon().Destroyed) BeginRound();
  }
}

Loop FireControl::PlayerReloadTimer() {
  co_await Seconds(random::Float(ReloadMin, ReloadMax));
  // Looked at after the wait, because the weapon may be destroyed while it is being loaded.
  if (Weapon().Destroyed) co_return;
  Weapon().PlayerReloaded = true;
  if (!Weapon().NavalGun) GameMainUI::Instance->FireCannonButton->Show();  // a ship has its own
}

float FireControl::RoundWait() const { return random::Float(14, 16); }

void FireControl::BeginRound() {
  if (Weapon().IsLeftToCrew()) DetectTargets();
}

void FireControl::DetectTargets() {
  Detection->Show();
  CallAfter<&FireControl::DisableDetection>(kLookTime);
  // The detector needs time to report what stands inside it; an analysis made at once would read
  // the old list.
  CallAfter<&FireControl::TargetAnalysis>(kLookTime);
}

void FireControl::DisableDetection() { Detection->Hide(); }

void FireControl::TargetAnalysis() {
  if (Targets.IsEmpty()) return;
  TargetDistance = kFarAway;
  TargetsToRemove.Clear();
  PickTarget();
  // Removal waits until the pick is over, because PickNearest is still walking through Targets
  // when it finds what to drop.
  for (const Ref<Object> dropped : TargetsToRemove) Targets.Remove(dropped);
  if (TargetMain) Engage();
}

void FireControl::PickTarget() {
  if (random::Chance(0.5f)) {
    PickAtRandom();
    // The dead are noted too on a random pick; HasValidKind and IsWorthAShot weigh them
    // afterwards.
    if (TargetMain) NoteKind(*TargetMain, true);
  } else {
    PickNearest();
  }
}

// The last of several is never drawn.
Ref<Object> FireControl::RandomTarget() const { return Targets[random::Int(0, Targets.Count() - 1)]; }

// With either pick, a target out of range is dropped from the list and may still be fired at this once.
void FireControl::PickAtRandom() {
  TargetMain = RandomTarget();
  if (!TargetMain) return;
  TargetDistance = DistanceTo(*TargetMain);
  if (TargetDistance > MaxTargetDistance) TargetsToRemove.Add(TargetMain);
}

void FireControl::PickNearest() {
  for (const Ref<Object> candidate : Targets) {
    ForgetGunKinds();
    const bool valid = candidate && NoteKind(*candidate, false);
    // An invalid candidate gets the distance that TargetDistance starts from, so it can never pass
    // the strict comparison below.
    const float distance = valid ? DistanceTo(*candidate) : kFarAway;
    // With a limit of 500, a man at 600 goes on the list for removal, yet 600 is below 1000, so he
    // is still chosen if nobody is nearer.
    if (!valid || distance > MaxTargetDistance) TargetsToRemove.Add(candidate);
    if (distance < TargetDistance) {
      TargetDistance = distance;
      TargetMain = candidate;
    }
  }
}

void FireControl::ForgetGunKinds() {
  TargetCannonControl = nullptr;
  TargetGun42PounderControl = nullptr;
}

bool FireControl::NoteKind(Object& target, bool dead_too) {
  if (const Ref<SoldierMotor> soldier = target.Get<SoldierMotor>(); soldier && (dead_too || !soldier->Dead)) {
    TargetSoldierMotor = soldier;
  } else if (const Ref<CannonControl> gun = target.Get<CannonControl>()) {
    TargetCannonControl = gun;
  } else if (const Ref<Gun42PounderControl> heavy_gun = target.Get<Gun42PounderControl>()) {
    TargetGun42PounderControl = heavy_gun;
  } else {
    return false;
  }
  return true;
}

bool FireControl::HasValidKind() const {
  return (TargetSoldierMotor && !TargetSoldierMotor->Dead) || TargetCannonControl || TargetGun42PounderControl;
}

bool FireControl::IsWorthAShot(Object& target) const {
  const Ref<SoldierMotor> soldier = target.Get<SoldierMotor>();
  return (soldier && !soldier->Dead) || TargetCannonControl || TargetGun42PounderControl;
}

void FireControl::Engage() {
  // Without a valid kind the target is forgotten. One within 5 metres is kept, but not fired at in
  // this round.
  if (!HasValidKind()) {
    TargetMain = nullptr;
  } else if (TargetDistance > kTooClose) {
    AttackTarget();
    Weapon().Aim();
  }
}

void FireControl::AttackTarget() {
  if (TargetMain->HasTag(tags::kPlayer) || IsWorthAShot(*TargetMain)) {
    LayAndFire(kShotDelay);
  } else {
    // Taking the refused target off before trying again lets the next analysis turn to another,
    // and the retries end once the list is empty.
    Targets.Remove(TargetMain);
    CallAfter<&FireControl::TargetAnalysis>(1);
  }
}

void FireControl::FireAtMark(Vec3 mark) {
  TargetMarkPos->SetPosition(mark);
  // Replaces the whole list, so whatever the detector had collected is forgotten in favour of the
  // mark.
  Targets = {TargetMarkPos};
  TargetMain = TargetMarkPos;
  TargetDistance = DistanceTo(*TargetMain);
  Weapon().Opmode = GunOpmode::kAttack;
  Weapon().Aim();
  TargetMarkPos->SetPosition(mark);  // it is part of the gun, and has turned with it
  LayAndFire(kShotDelay);
}

void FireControl::LayAndFire(float delay) {
  Weapon().Opmode = GunOpmode::kAttack;
  AdjustBarrelElevation();
  CallAfter<&FireControl::FireCannon>(delay);
}

void FireControl::ReckonElevation(const Ballistics& shell) {
  HeightDif = Position().y - TargetMain->Position().y;
  // For a field shell at 300 metres the first part is -100 times 0.012 to 0.015, or 1.2 to 1.5
  // degrees up. A gun 10 metres above its target adds 1 degree downwards; one 10 metres below adds
  // 2 degrees upwards.
  BarrelElevation =
      (shell.PointBlank - TargetDistance) * random::Float(shell.MinDegreesPerMetre, shell.MaxDegreesPerMetre) +
      HeightDif * (HeightDif >= 0 ? 0.1f : 0.2f);
}

void FireControl::LayBarrel(float spread) {
  Weapon().BarrelObject->SetLocalAngles(Vec3(BarrelElevation, 0, 0) + random::Offset({spread, spread, 0}));
}

}  // namespace motti
