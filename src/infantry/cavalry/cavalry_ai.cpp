/*
 * Thinks once every two to four seconds until the rider is dead: checks the distance to the
 * player, picks a course, deals with targets, then looks after the horse. The decisions reach the
 * body through CavalryMotor's Opmode methods, and the motor carries them out step by step.
 * RaycastTargetLineOfSight and AttackTarget are overrides for UnitBrain to call. A shot is fired
 * by a delayed call, which checks again whether it is still wanted.
 */
#include "infantry/cavalry/cavalry_ai.h"

#include "campaign/strategy_manager.h"
#include "common/tags.h"
#include "infantry/cavalry/cavalry_ctrl.h"
#include "infantry/cavalry/cavalry_motor.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/soldier_sounds.h"
#include "infantry/targets.h"
#include "platform/animation/animator.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

// Metres.
constexpr float kSightRange = 100;
// Riders without a flag charge beyond this range, shoot between the two ranges, and use the saber
// from 10 inwards. TargetDistance is a square, so a man at 50 metres counts as 2500, between 100
// and 3600, and is shot at.
constexpr float kPistolRange = 60;
constexpr float kSaberRange = 10;

bool IsRider(const Object& target) { return tags::SideOfCavalry(target.GetTag()) != Side::kNone; }

Vec3 Above(const Object& object, float metres) { return object.Position() + object.Up() * metres; }

}  // namespace

void CavalryAI::Started() {
  StartLoop<&CavalryAI::MainTimer>();
  FromCavalryMotor->HumanAnimator->SetBool("Riding", true);
}

Loop CavalryAI::MainTimer() {
  while (true) {
    co_await Seconds(random::Float(2, 4));
    const CavalryMotor& body = *FromCavalryMotor;
    if (body.Dead) co_return;
    DisableByPlayerRange();
    if (!body.InFormation) ChooseCourse();
    // Stays put while he advances, and so keeps the last place before the advance.
    if (body.Opmode != CavalryOpmode::kAdvance) RetreatPostion = Position();
    Targets->IsEmpty() ? StopAttack() : TargetAnalysis();
    MindHorse();
  }
}

void CavalryAI::DisableByPlayerRange() {
  CavalryCTRL& distance_switch = *FromCavalryCTRL;
  // These ranges are the brain's own; waking him uses the pair kept by CavalryCTRL.
  if (!distance_switch.Disabled && !distance_switch.IsPlayerWithin(DisableRange, DisableRangeVisible)) {
    distance_switch.DisableSoldierImplement();
  }
}

void CavalryAI::ChooseCourse() {
  // Nobody follows the horse of a fallen bearer.
  Ref<Object>& bearer = FromCavalryMotor->CavalryFlagBearerToFollow;
  // The reference is the motor's own field, so clearing it also ends the motor's trailing of that
  // horse.
  if (bearer && !bearer->GetInChildren<CavalryMotor>()) bearer = nullptr;

  if (StrategyManager::Of(Faction)->ObjectivePrimary) {
    StrategicObjectiveCheck();
  } else if (bearer) {
    FollowCavalryFlagbearer();
  }
}

void CavalryAI::StrategicObjectiveCheck() {
  CavalryMotor& body = *FromCavalryMotor;
  // Following the player and fighting are not broken off for an objective.
  if (body.Opmode != CavalryOpmode::kIdle && body.Opmode != CavalryOpmode::kAdvance) return;
  if (body.Sector != WarManager::Instance->ActiveSector || !IsObjectiveInRegion(body.InLouisiana)) return;
  if (HeadForObjective(FromHorseControl->Position())) body.Opmode3();
}

void CavalryAI::FollowCavalryFlagbearer() {
  CavalryMotor& body = *FromCavalryMotor;
  if (body.CavalryFlagBearerToFollow->GetInChildren<CavalryMotor>()->Opmode == CavalryOpmode::kAdvance) body.Opmode3();
}

// Jumps it when it is stuck, and turns it back when it stands in water.
void CavalryAI::MindHorse() {
  CavalryMotor& body = *FromCavalryMotor;
  const bool left_behind = body.Opmode == CavalryOpmode::kFollow && body.DistanceToPlayerSqr > Squared(25);
  if ((left_behind || body.Opmode == CavalryOpmode::kAdvance) && FromHorseControl->Speed <= 0.01f) body.Jump();

  if (body.Opmode != CavalryOpmode::kIdle) return;
  // Reached only when idle, so no other mode is overridden. Follow mode with this flag set heads
  // for LastDryPosition instead of the player.
  body.ReturningToDryLand = FromHorseControl->Position().y <= 0;
  if (body.ReturningToDryLand) {
    body.Opmode1();
  } else {
    body.LastDryPosition = Position();
  }
}

void CavalryAI::TargetAnalysis() {
  ScanMen(kSightRange);
  if (!TargetMain || !LineOfSight) StopAttack();
}

void CavalryAI::RaycastTargetLineOfSight() {
  if (TargetMain) Look(Above(Self(), 2), Above(*TargetMain, IsRider(*TargetMain) ? 2 : 1), 200, {tags::kHorse});
}

void CavalryAI::AttackTarget() {
  CavalryMotor& body = *FromCavalryMotor;
  if (!IsLiveMan(TargetMain)) {  // as the player never is
    // Removed before the new scan, or the scan could settle on him again.
    Targets->Remove(TargetMain);
    return TargetAnalysis();
  }

  const bool charges = TargetDistance > Squared(kPistolRange) && !body.FlagBearer;
  body.HumanAnimator->SetBool("SaberCharge", charges);
  if (charges) {
    body.Opmode2();
  } else if (TargetDistance <= Squared(kSaberRange) && !body.FlagBearer) {
    AimPistol(false);
    SwingSaber(true);
    CallAfter<&CavalryAI::SwingSaber>(2, false);
  } else {
    body.Opmode2();
    if (!IsPending<&CavalryAI::FirePistol>()) body.Shout(soldier_sounds::PistolCall());
    AimPistol(true);
    CallAfter<&CavalryAI::FirePistol>(1);
  }
}

void CavalryAI::StopAttack() {
  // Without this test a rider who has no targets would be thrown out of following or advancing on
  // each round.
  if (FromCavalryMotor->Opmode != CavalryOpmode::kAttack) return;
  FromCavalryMotor->Opmode0();
  FromCavalryMotor->HumanAnimator->SetBool("SaberCharge", false);
  AimPistol(false);
  TargetMain = nullptr;
}

void CavalryAI::AimPistol(bool aiming) {
  FromCavalryMotor->HumanAnimator->SetBool("Aim", aiming);
  FromCavalryMotor->Aiming = aiming;
}

void CavalryAI::FirePistol() {
  const CavalryMotor& body = *FromCavalryMotor;
  // A second has passed since the order: he may have fallen, lowered the pistol or lost his
  // target.
  if (body.Dead || !body.Aiming || !TargetMain) return;
  body.Pistol->Face(Above(*TargetMain, IsRider(*TargetMain) ? 2 : 0));
  // One shot uses up the calls still waiting, so orders that overlap do not fire twice.
  Cancel<&CavalryAI::FirePistol>();
  Discharge({MusketProjectilePrefab, body.Pistol, body.PistolAudioSource, body.MainAudioSource, body.PistolFireSmoke,
             body.PistolFireParticles, body.PistolSmokeCloudParticles},
            0);
}

void CavalryAI::SwingSaber(bool swinging) {
  FromCavalryMotor->HumanAnimator->SetBool("SaberAttack", swinging);
  FromCavalryMotor->SaberAttack = swinging;
  SaberDmgCol->SetShown(swinging);
}

}  // namespace motti
