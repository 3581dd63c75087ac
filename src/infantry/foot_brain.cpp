/*
 * Puts a man on foot at a gun or into a formation slot, times his target detection, and switches
 * him off when the player is far away. The body in `FromSoldierMotor` carries out his orders, and
 * `FromSoldierCTRL` is set to wait for the player while this brain is off.
 */
#include "infantry/foot_brain.h"

#include "artillery/crewed_weapon.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/formations/formation_stats.h"
#include "infantry/soldier_ctrl.h"
#include "infantry/soldier_motor.h"
#include "platform/physics/body.h"

namespace motti {

void FootBrain::ArtilleristOperate() {
  if (!CannonCrewPos) return;
  FromSoldierMotor->Artillerist = true;
  Waypoint = CannonCrewPos->Position();
  FromSoldierMotor->Opmode4();
}

void FootBrain::LeavePost() {
  const Ref<CrewedWeapon> weapon = CannonCrewPos ? CannonCrewPos->GetInParents<CrewedWeapon>() : nullptr;
  if (weapon) weapon->LeavePost(Self());
}

void FootBrain::MoveToFormtion(Object& formation) {
  FormationStats& stats = *formation.Get<FormationStats>();
  if (stats.IsFull()) return;
  const Ref<FormationMotor> motor = formation.Get<FormationMotor>();
  const auto& slots = motor->UnitPositions.Items();
  // A slot is taken while it has a child, so no separate record of free slots is needed.
  const auto free_slot = std::ranges::find_if(slots, [](Ref<Object> slot) { return slot->Children().empty(); });
  if (free_slot == slots.end()) return;

  stats.Soldiers.Add(Self());
  // The parent comes first, because the zero below is measured from the slot.
  Self().SetParent(*free_slot);
  Self().SetLocalPosition(kZero);
  Self().SetRotation(formation.Rotation());
  SoldierMotor& body = *FromSoldierMotor;
  body.InFormation = true;
  body.Opmode0();
  body.FromFormationMotor = motor;
  body.HumanRigidBody->SetDrag(0);
}

void FootBrain::PulseDetector() {
  // With 50 frames set, the detector shows on step 50 and hides on step 51. A man in formation
  // does not pulse, as `FormationAI` gives him his targets.
  const bool due = ++FixedFrameCount >= FramesBeforeTargetDetect;
  if (due) FixedFrameCount = 0;
  const bool pulse = due && !FromSoldierMotor->InFormation;
  if (SoldierDetect->IsShown() != pulse) SoldierDetect->SetShown(pulse);
}

void FootBrain::DisableByPlayerRange() {
  const SoldierCTRL& distance_switch = *FromSoldierCTRL;
  if (FromSoldierMotor->Dead || distance_switch.Disabled || distance_switch.NavalCrew) return;
  if (!distance_switch.IsPlayerWithin(DisableRange, DisableRangeVisible)) DisableSoldierImplement();
}

void FootBrain::DisableSoldierImplement() {
  StopAllLoops();
  FromSoldierMotor->StopAllLoops();
  FromSoldierCTRL->WaitForPlayer();
  FromSoldierMotor->SetPresent(false);
  Detector()->Hide();
  Disable();
}

}  // namespace motti
