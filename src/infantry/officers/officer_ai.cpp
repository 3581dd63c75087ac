/*
 * Decides on a slow loop with random pauses, while Step works the detector that finds his targets.
 * Out of formation he first sees to his gun or the side's objective; then, unless dead or bound to
 * a gun, he scans his targets or stops the attack. AttackTarget picks saber, rammer or pistol, and
 * a pistol shot follows its order by a second.
 */
#include "infantry/officers/officer_ai.h"

#include "campaign/strategy_manager.h"
#include "common/tags.h"
#include "infantry/soldier_motor.h"
#include "infantry/soldier_sounds.h"
#include "infantry/targets.h"
#include "platform/animation/animator.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

constexpr float kPistolRange = 60;
constexpr int kEnemiesWorthCavalry = 8;

}  // namespace

void OfficerAI::MoveToFormtion(Object& formation) {
  FootBrain::MoveToFormtion(formation);
  // Read after the base call, so that a change made there counts at once.
  if (FromSoldierMotor->InFormation) SoldierDetect->Hide();
}

void OfficerAI::SwitchedOn() {
  StopAllLoops();
  RetreatPostion = Position();
  // The random delay keeps officers who are switched on together from all deciding in the same
  // step.
  CallAfter<&OfficerAI::StartMainTimer>(random::Float(0, 0.5f));
  FixedFrameCount = random::Int(0, FramesBeforeTargetDetect + 1);
  CallAfter<&OfficerAI::DisableByPlayerRange>(0.1f);
  // Raised after the roll above, so a gunner's first count is still drawn from the old range.
  if (IsGunner()) FramesBeforeTargetDetect = 300;
  // Rolled anew at each switching on: about one Finn in five and three Soviets in twenty stay
  // behind when StrategicObjectiveCheck sends others forward.
  Defender = random::Chance(BySide(Faction, 0.2f, 0.15f));
}

void OfficerAI::SwitchedOff() { Cancel<&OfficerAI::StartMainTimer>(); }

void OfficerAI::Step() {
  const SoldierMotor& body = *FromSoldierMotor;
  // An artillery officer at his gun still looks out for enemies; the other men who serve one do
  // not.
  const bool minds_only_his_gun = body.Opmode == SoldierOpmode::kManGun && !body.ArtilleryOfficer;
  minds_only_his_gun ? SoldierDetect->Hide() : PulseDetector();
}

bool OfficerAI::IsGunner() const { return FromSoldierMotor->Artillerist || FromSoldierMotor->ArtilleryOfficer; }

void OfficerAI::StartMainTimer() { StartLoop<&OfficerAI::MainTimer>(); }

Loop OfficerAI::MainTimer() {
  while (true) {
    co_await Seconds(random::Float(2, 4));
    DisableByPlayerRange();
    Decide();
  }
}

void OfficerAI::Decide() {
  const SoldierMotor& body = *FromSoldierMotor;
  if (!body.InFormation && IsGunner()) {
    ArtilleristOperate();
  } else if (!body.InFormation) {
    StrategicObjectiveCheck();
    CavalryCallCheck();
  }
  // Kept fresh except during an advance, so that while he advances it still marks a place where he
  // stood before it.
  if (body.Opmode != SoldierOpmode::kAdvance) RetreatPostion = Position();
  if (body.Dead || (body.Opmode == SoldierOpmode::kManGun && !body.ArtilleryOfficer)) return;
  Targets->IsEmpty() ? StopAttack() : TargetAnalysis();
}

void OfficerAI::StrategicObjectiveCheck() {
  SoldierMotor& body = *FromSoldierMotor;
  // A man under a commander waits for that officer's order, which brings its own objective.
  if (Defender || body.HighRankOfficer || body.commandingOfficer) return;
  if (body.Sector != WarManager::Instance->ActiveSector || (Faction == Side::kFinnish && body.Defending)) return;
  if (IsObjectiveInRegion(body.InLouisiana) && HeadForObjective(Position())) body.Opmode3();
}

void OfficerAI::CavalryCallCheck() {
  Cancel<&OfficerAI::CavalryCallStop>();
  // A flag bearer counts as being under his own flag.
  const bool under_the_flag = FromSoldierMotor->FlagBearerNear || FromSoldierMotor->FlagBearer;
  if (!under_the_flag || Targets->Count() < kEnemiesWorthCavalry) return;
  StrategyManager::Of(Faction)->ObjectiveSecondary = Self();
  CallAfter<&OfficerAI::CavalryCallStop>(random::Int(60, 121));
}

void OfficerAI::CavalryCallStop() { StrategyManager::Of(Faction)->ObjectiveSecondary = nullptr; }

void OfficerAI::TargetAnalysis() {
  ScanMen(kPistolRange);
  // The main target may have moved off since it was chosen, so its range is measured again, here
  // in plain metres.
  if (TargetMain && Distance(TargetMain->Position(), Position()) > kPistolRange) TargetMain = nullptr;
  if (!TargetMain || !LineOfSight) StopAttack();
}

void OfficerAI::RaycastTargetLineOfSight() {
  // Both ends are raised, the eye by 1.6 and the target by 1, so that the ray does not run along
  // the ground.
  if (TargetMain) Look(Position() + Self().Up() * 1.6f, TargetMain->Position() + TargetMain->Up(), 200);
}

// The reaches are squared metres.
void OfficerAI::AttackTarget() {
  const SoldierMotor& body = *FromSoldierMotor;
  // A reach of 25 is thus five metres, and one of 5 a little over two. A flag bearer fails the
  // test at any distance and fires instead.
  const auto uses_saber_within = [&](float reach) { return TargetDistance <= reach && !body.FlagBearer; };
  if (TargetMain->HasTag(tags::kPlayer)) {
    uses_saber_within(25) ? SaberAttack() : OpenFire(random::Chance(0.5f) ? soldier_sounds::FireCall() : nullptr);
  } else if (!IsLiveMan(TargetMain)) {
    // Removed before the new scan, which would otherwise meet him again.
    Targets->Remove(TargetMain);
    TargetAnalysis();
  } else if (body.Artillerist) {
    // Beyond three metres a crew man lets an enemy soldier be; he has no pistol order in this
    // branch.
    if (TargetDistance < 9) ArtilleristAttack();
  } else {
    uses_saber_within(5) ? SaberAttack() : OpenFire(soldier_sounds::PistolCall());
  }
}

void OfficerAI::StopAttack() {
  // In any other mode there is no aim to lower, and TargetMain stays as it is.
  if (FromSoldierMotor->Opmode != SoldierOpmode::kFire) return;
  FromSoldierMotor->Opmode0();
  FromSoldierMotor->StopAiming();
  if (IsGunner()) DrawPistol(false);
  TargetMain = nullptr;
}

void OfficerAI::OpenFire(const Clip* call) {
  SoldierMotor& body = *FromSoldierMotor;
  body.Opmode2();
  // One scan may decide on many targets at once, and he has only one throat.
  if (!IsPending<&OfficerAI::FirePistol>()) body.Shout(call);
  CallAfter<&OfficerAI::FirePistol>(1);
  if (body.ArtilleryOfficer) DrawPistol(true);
}

void OfficerAI::DrawPistol(bool drawn) {
  // The pistol in the hand and the one on the belt stand for the same weapon, so exactly one is
  // shown.
  FromSoldierMotor->Pistol->SetShown(drawn);
  FromSoldierMotor->BeltPistol->SetShown(!drawn);
}

void OfficerAI::FirePistol() {
  const SoldierMotor& body = *FromSoldierMotor;
  // In the second since the order he may have died or lowered his aim.
  if (body.Dead || !body.Aiming) return;
  RaycastTargetLineOfSight();
  // One shot answers all the orders still waiting; without this each would fire its own.
  Cancel<&OfficerAI::FirePistol>();
  Discharge({MusketProjectilePrefab, body.Pistol, body.MusketAudioSource, body.MainAudioSource, body.MusketFireSmoke,
             body.MusketFireParticles, body.MusketSmokeCloudParticles},
            0.6f);
}

void OfficerAI::SaberAttack() {
  SwingSaber(true);
  CallAfter<&OfficerAI::SwingSaber>(1, false);
}

void OfficerAI::SwingSaber(bool swinging) {
  SoldierMotor& body = *FromSoldierMotor;
  // Other officers' sabers are left as they are, while an artillery officer's appears just for the
  // blow.
  if (body.ArtilleryOfficer) body.Saber->SetShown(swinging);
  body.HumanAnimator->SetBool("Saber", swinging);
  body.SaberAttack = swinging;
  SaberDmgCol->SetShown(swinging);
}

void OfficerAI::ArtilleristAttack() {
  SwingRammer(true);
  CallAfter<&OfficerAI::SwingRammer>(1, false);
}

void OfficerAI::SwingRammer(bool swinging) {
  FromSoldierMotor->HumanAnimator->SetBool("ArtilleristAttack", swinging);
  if (RammerToolDmgCol) RammerToolDmgCol->SetShown(swinging);
}

}  // namespace motti
