// The soldier's decisions. What he does with his weapons is in soldier_ai_weapons.cpp.
#include "infantry/soldier_ai.h"

#include "common/tags.h"
#include "economy/build_manager.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "infantry/targets.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "shell/war_manager.h"
#include "terrain/day_night_cycle.h"

namespace motti {
namespace {

constexpr float kAimingTime = 2;    // seconds from the decision to the shot
constexpr float kThrowingTime = 1;  // and to the throw
constexpr float kEyeHeight = 1.6f;
// Longer than the greatest engagement range drawn below, 225, so the range and not the length of
// the ray decides how far he fights.
constexpr float kSightRange = 250;

// The first flag that fits wins, so a sharpshooter who also carries another flag still gets a
// sharpshooter's range. The result becomes MaxTargetDistance, which sizes the detector and decides
// which targets are dropped.
float DrawEngagementRange(const SoldierMotor& body) {
  if (body.Sharpshooter) return body.Vaskel ? random::Int(160, 175) : 225;
  if (body.AT_Infantry) return random::Int(180, 200);
  if (body.SMG_Infantry) return random::Int(80, 100);
  if (body.MG_Infantry) return random::Int(100, 120);
  return random::Int(110, 130);
}

}  // namespace

void SoldierAI::BuildCampFire() { Campfire = Spawn(BuildManager::Instance->CampFire, Position()); }

Ref<Object> SoldierAI::Detector() const { return FromSoldierMotor->Musician ? MusicianDetect : SoldierDetect; }

void SoldierAI::SwitchedOn() {
  // Stopping the old loops first keeps a man who is switched on again from running two grenade
  // timers side by side.
  StopAllLoops();
  // The random delay spreads men who are switched on together over half a second, so their
  // decisions do not all fall on the same frame.
  CallAfter<&SoldierAI::StartMainTimer>(random::Float(0, 0.5f));
  StartLoop<&SoldierAI::GrenadeReloadTimer>();
  FixedFrameCount = random::Int(0, FramesBeforeTargetDetect + 1);
  // MainTimer waits before its first pass, six seconds for a new man. This early call tests the
  // distance to the player without that wait.
  CallAfter<&SoldierAI::DisableInActiveSector>(0.1f);
  if (FromSoldierMotor->Artillerist) FramesBeforeTargetDetect = 300;
  MaxTargetDistance = DrawEngagementRange(*FromSoldierMotor);
  // Must follow the draw of MaxTargetDistance, from which the sphere is computed. It starts at day
  // size, and DayNightChange corrects that on the first pass of MainTimer if it is night.
  SizeDetector(false);
  // A failed throw leaves Defender as it was, so the chances add up over several switch-ons: at
  // 0.25 a throw, two of them give 1 - 0.75 * 0.75, about 0.44.
  if (random::Chance(BySide(Faction, 0.25f, 0.2f))) Defender = true;
}

// The start may still be pending, since it is delayed by up to half a second. Left alone, it could
// start the decisions of a man already switched off.
void SoldierAI::SwitchedOff() { Cancel<&SoldierAI::StartMainTimer>(); }

void SoldierAI::Step() {
  if (!FromSoldierMotor->Musician) PulseDetector();
}

void SoldierAI::StartMainTimer() { StartLoop<&SoldierAI::MainTimer>(); }

Loop SoldierAI::MainTimer() {
  while (true) {
    co_await Seconds(MusketReloadTime);
    // The first wait uses the initial 6 seconds and later ones 3. The field keeps the 3, so a man
    // who is switched on again starts with the short wait.
    MusketReloadTime = 3;
    DayNightChange();
    DisableInActiveSector();
    Decide();
  }
}

void SoldierAI::DisableInActiveSector() {
  // Men of other sectors are not put to the distance test here.
  if (FromSoldierMotor->Sector == WarManager::Instance->ActiveSector) DisableByPlayerRange();
}

void SoldierAI::Decide() {
  const SoldierMotor& body = *FromSoldierMotor;
  // A man in formation takes no marching decision of his own, but he still goes on to the targets
  // below.
  if (!body.InFormation) body.Artillerist ? ArtilleristOperate() : StrategicObjectiveCheck();
  // While he advances this stays frozen, so it holds the last place recorded before he set out.
  if (body.Opmode != SoldierOpmode::kAdvance) RetreatPostion = Position();
  if (body.Opmode == SoldierOpmode::kManGun || body.Dead) return;

  if (Targets->IsEmpty() && TargetDummies.IsEmpty()) {
    StopAttack();
  } else if (!body.Musician && !body.Doctor) {  // a formation hands its targets to the unarmed too
    Targets->IsEmpty() ? TargetDummyAttack() : TargetAnalysis();
  }
}

// By day the sphere reaches his whole range ahead and 20 m behind him, by night half of each.
void SoldierAI::SizeDetector(bool night) {
  // Noted even when there is no sphere to resize. Otherwise DayNightChange would see a difference
  // on each pass and call again.
  FromSoldierMotor->NightDetection = night;
  if (!SoldierDetectCol) return;
  const float scale = night ? 0.5f : 1;
  // With a range of 120, ahead is 50 and the radius 70, so by day the sphere reaches 120 m forward
  // and 20 m back. At night the radius is 35 and the centre 25 m ahead, which gives 60 m and 10 m.
  const float ahead = MaxTargetDistance * 0.5f - 10;
  SoldierDetectCol->SetShape(Shape::Sphere((MaxTargetDistance - ahead) * scale, kForward * (ahead * scale)));
}

void SoldierAI::DayNightChange() {
  const SoldierMotor& body = *FromSoldierMotor;
  const bool night = DayNightCycle::Instance->Night;
  // Resizes only when night has changed since the last time. Artillerists and musicians keep the
  // size from SwitchedOn.
  if (!body.Artillerist && !body.Musician && night != body.NightDetection) SizeDetector(night);
}

void SoldierAI::StrategicObjectiveCheck() {
  SoldierMotor& body = *FromSoldierMotor;
  if (Defender || body.Opmode != SoldierOpmode::kIdle || !Targets->IsEmpty()) return;
  if (body.Sector != WarManager::Instance->ActiveSector) return;
  // A Soviet leaves even a post that he was told to defend.
  if (Faction == Side::kFinnish && body.Defending) return;

  // When this returns false he stays idle with his aim untouched, and the next decision asks
  // again.
  if (!HeadForObjective(Position())) return;
  body.Opmode3();
  // IsKneeling reads this flag. Left set, it would make him open fire at close quarters where a
  // standing man charges or throws. Lowering Aiming as well makes a shot that is still pending
  // return without firing.
  body.HumanAnimator->SetBool("AimCrouching", false);
  body.HumanAnimator->SetBool("Aim", false);
  body.Aiming = false;
}

void SoldierAI::TargetAnalysis() {
  TargetsToRemove.Clear();
  // Starts each analysis afresh. After a first target at 50 m it holds 2500, and the next one is
  // compared with 2500 squared, 6.25 million, far above the 50625 of the longest range.
  TargetDistance = kUnratedTarget;
  FeelOutnumbered();

  for (const Ref<Object> target : *Targets) {
    const bool alive = IsLiveSoldier(target) || IsLiveVehicle(target);
    const float distance = alive ? DistanceSquared(target->Position(), Position()) : kUnratedTarget;
    if (!alive || distance > Squared(MaxTargetDistance)) TargetsToRemove.Add(target);
    // TargetDistance is a square already, so a later entry nearly always takes over. That spreads the fire.
    if (target && distance < Squared(TargetDistance)) ChooseTarget(target, distance);
  }
  for (const Ref<Object> target : TargetsToRemove) Targets->Remove(target);

  // An anti-tank rifleman keeps his target: neither the range test nor the stand-down below
  // applies to him.
  if (FromSoldierMotor->AT_Infantry) return;
  // ChooseTarget may have swapped in a random entry whose distance was not compared, so the final
  // choice is measured here, in plain metres.
  if (TargetMain && Distance(TargetMain->Position(), Position()) > MaxTargetDistance) TargetMain = nullptr;
  if (!TargetMain) StopAttack();
}

void SoldierAI::FeelOutnumbered() {
  SoldierMotor& body = *FromSoldierMotor;
  const int enemies = Targets->Count();
  // Nothing changes up to the threshold, and that includes the musician's bonus. With a threshold
  // of 15, 16 enemies cost 16 * 0.25 = 4 morale, so a musician's 5 more than makes up for it. A
  // flag bearer nearby prevents the loss altogether, and the loss stops at zero.
  if (Faction == Side::kNone || enemies <= BySide(Faction, 15, 10)) return;
  if (MusicianNear) body.Morale += 5;
  if (!body.FlagBearerNear) body.Morale = std::max(body.Morale - enemies * BySide(Faction, 0.25f, 0.5f), 0.0f);
}

void SoldierAI::ChooseTarget(Ref<Object> target, float distance_squared) {
  TargetDistance = distance_squared;
  TargetMain = target;
  // Attacks without a look first. The other men need a clear line of sight.
  if (FromSoldierMotor->AT_Infantry) return AttackTarget();
  if (random::Chance(0.4f)) TargetMain = random::Pick(*Targets);
  RaycastTargetLineOfSight();
  // TargetMain is tested again because the random pick can be an entry whose object no longer
  // exists.
  if (TargetMain && LineOfSight) AttackTarget();
}

void SoldierAI::RaycastTargetLineOfSight() {
  if (!TargetMain) return;
  // Looks from eye height to a point above the target's origin, so that the ray does not run along
  // the ground to its feet.
  Look(Position() + Self().Up() * kEyeHeight, TargetMain->Position() + TargetMain->Up(), kSightRange,
       {tags::kTank, tags::kHorse});
}

void SoldierAI::AttackTarget() {
  // The lower end is the BayonetRange of the previous attack, or 0 on the first, because the new
  // one is drawn on the next line.
  GrenadeRange = random::Float(BayonetRange, BySide(Faction, 25, 20));
  BayonetRange = random::Float(6, BySide(Faction, 8, 12));
  const bool far = TargetDistance > Squared(GrenadeRange);

  if (TargetMain->HasTag(tags::kTank)) {
    if (far) AttackTank();
  } else if (!TargetMain->HasTag(tags::kPlayer) && !IsLiveSoldier(TargetMain)) {
    Targets->Remove(TargetMain);
    TargetAnalysis();
  } else {
    far ? AttackFromAfar() : AttackFromNear();
  }
}

void SoldierAI::AttackTank() {
  const SoldierMotor& body = *FromSoldierMotor;
  const bool finnish = Faction == Side::kFinnish;
  // Plain metres, unlike TargetDistance, which is a square. The limits of 12 and 40 below are
  // metres too.
  const float distance = Distance(TargetMain->Position(), Position());
  if (finnish && body.AT_Infantry) {
    FromSoldierMotor->Opmode2();
    CallAfter<&SoldierAI::FireAT>(kAimingTime);
  } else if (finnish && body.AT_PanzerfaustInfantry) {
    distance < 12 ? CallAfter<&SoldierAI::ThrowHandgrenade>(kThrowingTime) : OpenFire();
  } else if (Faction != Side::kNone && Grenades > 0 && distance < 40) {
    CallAfter<&SoldierAI::ThrowHandgrenade>(kThrowingTime);
  }
}

void SoldierAI::AttackFromAfar() {
  if (TargetMain->HasTag(tags::kPlayer)) return OpenFire();
  // A standing man with an empty musket charges seven times in ten. A kneeling one goes through
  // OpenFire even when empty, and FireMusket then returns without a shot.
  if (random::Chance(0.7f) && !IsKneeling() && !FromSoldierMotor->MusketLoaded) return Charge();
  OpenFire();
  // Both throws must succeed, which makes 0.4 * 0.75 = 0.3.
  if (random::Chance(0.4f) && random::Chance(0.75f)) FromSoldierMotor->Shout(soldier_sounds::BattleCry(Faction));
}

void SoldierAI::AttackFromNear() {
  if (IsKneeling()) {
    // A kneeling man holds his place and fires however close the enemy is. For a standing man take
    // a target at 15 m, 225 squared: with a GrenadeRange of 18 (324) and a BayonetRange of 7 (49)
    // he throws a grenade if he has one, and charges if not.
    OpenFire();
  } else if (Grenades <= 0 || TargetDistance < Squared(BayonetRange)) {
    Charge();
  } else {
    CallAfter<&SoldierAI::ThrowHandgrenade>(kThrowingTime);
  }
}

bool SoldierAI::IsKneeling() const { return FromSoldierMotor->HumanAnimator->GetBool("AimCrouching"); }

void SoldierAI::OpenFire() {
  // He takes aim now and the shot follows later. If Aiming has been lowered by then, FireMusket
  // does nothing.
  FromSoldierMotor->Opmode2();
  if (FromSoldierMotor->AT_PanzerfaustInfantry) {
    CallAfter<&SoldierAI::PanzerfaustFire>(kAimingTime);
  } else {
    CallAfter<&SoldierAI::FireMusket>(kAimingTime);
  }
}

void SoldierAI::Charge() {
  // Sets the waypoint from TargetMain, which must not be null, before Opmode3 sends him off.
  BayonetCharge();
  FromSoldierMotor->Opmode3();
  BayonetChargeSoundStd();
}

void SoldierAI::StopAttack() {
  // Acts only on a man who is firing, so an empty target list does not halt a march or a charge.
  if (FromSoldierMotor->Opmode != SoldierOpmode::kFire) return;
  FromSoldierMotor->Opmode0();
  FromSoldierMotor->StopAiming();
  Self().SetLocalRotation(kUnturned);
  TargetMain = nullptr;
}

void SoldierAI::TargetDummyAttack() {
  // Relies on Decide, which comes here only when Targets is empty and the dummies are not. The
  // shot falls 2 seconds on, and at 4 seconds the list is cleared, so the detector has to meet the
  // dummy again before he takes another turn at it.
  TargetMain = TargetDummies[0];
  FromSoldierMotor->Opmode2();
  CallAfter<&SoldierAI::FireMusket>(kAimingTime);
  CallAfter<&SoldierAI::RemoveTargetDummyTarget>(4);
}

void SoldierAI::RemoveTargetDummyTarget() {
  TargetDummies.Clear();
  // A dead man must not be put back into Opmode0.
  if (!FromSoldierMotor->Dead) StopAttack();
}

}  // namespace motti
