/*
 * Runs the crew's firing cycle: show the detector for a moment, hide it, strike the dead from
 * Targets, draw one at random, lay the barrel and fire. MainTimer repeats this at uneven
 * intervals, and the first cycle comes one second after the start.
 */
#include "artillery/launchers/mortar_ai.h"

#include "artillery/launchers/mortar_control.h"
#include "infantry/soldier_motor.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

bool IsGone(Ref<Object> target) {
  if (!target) return true;
  // A soldier is judged by his own state, anything else by a tank among its parents. What is
  // neither soldier nor tank stays in the list.
  if (const Ref<SoldierMotor> soldier = target->Get<SoldierMotor>()) return soldier->Dead;
  const Ref<TankControl> tank = target->GetInParents<TankControl>();
  return tank && tank->Destroyed;
}

}  // namespace

void MortarAI::Started() {
  ReloadTime = StdReloadTime;
  StartLoop<&MortarAI::MainTimer>();
  CallAfter<&MortarAI::MainProcessAI>(1);
}

Loop MortarAI::MainTimer() {
  while (true) {
    // With a ReloadTime of 16 the product runs from 12.8 to 19.2, so the wait is 13 to 19 whole
    // seconds.
    co_await Seconds(static_cast<float>(RoundToInt(static_cast<float>(ReloadTime) * random::Float(0.8f, 1.2f))));
    MainProcessAI();
  }
}

void MortarAI::MainProcessAI() {
  if (RefMortarControl->IsLeftToCrew()) DetectColliderOn();
}

void MortarAI::DetectColliderOn() {
  Detection->Show();
  CallAfter<&MortarAI::DetectColliderOff>(0.035f);
}

void MortarAI::DetectColliderOff() {
  Detection->Hide();
  TargetAnalysis();
}

// When the lot falls on the player, the cycle passes without a shot.
void MortarAI::TargetAnalysis() {
  Targets.RemoveIf(IsGone);
  const Ref<Object> drawn = Targets.IsEmpty() ? nullptr : random::Pick(Targets);
  TargetMain = drawn && (drawn->GetInParents<TankControl>() || drawn->Get<SoldierMotor>()) ? drawn : nullptr;
  if (TargetMain) Aiming();
}

// From 70 degrees up, within 165 m, down to 40 degrees beyond 286 m.
void MortarAI::Aiming() {
  const Vec3 offset = TargetMain->Position() - Position();
  Self().SetRotation(FromHeading(HeadingOf(offset) + random::Float(-4, 4)));
  TargetRangeSqr = LengthSquared(offset);
  // The square of the range is used as it is, with no root taken. At 200 m and a factor of 1,
  // 40000 * 0.00055 gives 22, so the pitch is 297, or 63 degrees up.
  const float lowering = random::Float(0.85f, 1.15f) * TargetRangeSqr * 0.00055f;
  BarrelElevation = 275 + Clamp(lowering, 15, 45);
  RefMortarControl->Barrel->SetLocalAngles({BarrelElevation, 0, 0});
  RefMortarControl->FireMortar();
}

}  // namespace motti
