/*
 * Picks the first entry of Targets that lies within the gun's arc and fires one timed burst at it.
 * OpenFire starts the gun and schedules DelayHoldFire, which stops it and brings the barrel back
 * to rest.
 */
#include "artillery/guns/gatling_gun_ai.h"

#include "artillery/guns/gatling_gun_control.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

// Taken once, so the arc of a gun on the ground stays where it was even if the carriage is turned
// later.
void GatlingGunAI::Started() { StartRotation = Self().Forward(); }

void GatlingGunAI::TargetAnalysis() {
  if (RefGatlingGunControl->IsOnPlayersVehicle()) {
    TargetMain = nullptr;
    return;
  }
  for (int i = 0; i < Targets.Count(); ++i) {
    CalcAngleToTarget(i);
    // The limit itself is outside: with 45, a target at 44 degrees is taken and one at exactly 45
    // is passed over.
    if (AngleToTarget >= MaxAimAngleFromCenter) continue;
    TargetMain = Targets[i];
    OpenFire();
    return;
  }
}

void GatlingGunAI::CalcAngleToTarget(int targetnumber) {
  // Larger than any angle between two directions, so it fails the test against the usual limit of
  // 45.
  constexpr float kOutOfReach = 360;
  const Ref<Object> target = Targets[targetnumber];
  const bool mounted = RefGatlingGunControl->MountedOnVehicle;
  if (mounted ? !RefTankControl : !target) {
    AngleToTarget = kOutOfReach;
  } else if (target) {
    AngleToTarget = AngleBetween(target->Position() - Position(), MiddleOfArc());
  }
}

Vec3 GatlingGunAI::MiddleOfArc() const {
  const GatlingGunControl& gun = *RefGatlingGunControl;
  if (!gun.MountedOnVehicle) return StartRotation;
  if (!gun.MountedOnTurretInVehicle) return RefTankControl->Self().Forward();
  return gun.RearGunInTurret ? -gun.Turret->Forward() : gun.Turret->Forward();
}

void GatlingGunAI::OpenFire() {
  // The next burst must choose among newly collected targets. TargetMain is kept, and the gun goes
  // on facing it.
  Targets.Clear();
  RefGatlingGunControl->OpenFire();
  const bool mounted = RefGatlingGunControl->MountedOnVehicle;
  CallAfter<&GatlingGunAI::DelayHoldFire>(mounted ? random::Float(1, 2) : random::Float(1.5f, 3));
}

void GatlingGunAI::DelayHoldFire() {
  RefGatlingGunControl->HoldFire();
  GunRotationReset();
}

void GatlingGunAI::GunRotationReset() { RefGatlingGunControl->BarrelObject->SetLocalRotation(kUnturned); }

void GatlingGunAI::StopAI() {
  RefGatlingGunControl->Disable();
  Disable();
  Detection->Hide();
}

}  // namespace motti
