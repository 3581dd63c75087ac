// Empty bodies of operations that are declared but not yet written.
#include "artillery/aimed_weapon.h"
#include "artillery/artillery_manager.h"
#include "artillery/blast.h"
#include "artillery/crewed_weapon.h"
#include "artillery/detectors.h"
#include "artillery/fire_control.h"
#include "artillery/guns/bofors_40mm_control.h"
#include "artillery/guns/cannon_ai.h"
#include "artillery/guns/cannon_control.h"
#include "artillery/guns/gatling_gun_ai.h"
#include "artillery/guns/gatling_gun_control.h"
#include "artillery/guns/gatling_gun_ui.h"
#include "artillery/guns/gun.h"
#include "artillery/guns/gun_42_pounder_ai.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "artillery/launchers/bm13_control.h"
#include "artillery/launchers/mortar_ai.h"
#include "artillery/launchers/mortar_aim_motor.h"
#include "artillery/launchers/mortar_control.h"
#include "artillery/launchers/mortar_ui.h"
#include "artillery/launchers/nebelwerfer_control.h"
#include "artillery/launchers/rocket_ai.h"
#include "artillery/launchers/rocket_control.h"
#include "artillery/launchers/rocket_ramp.h"
#include "artillery/launchers/rocket_ui.h"
#include "artillery/mines/barbed_wire_control.h"
#include "artillery/mines/land_mine_supply_crate.h"
#include "artillery/mines/landmine_control.h"
#include "artillery/muzzle_effects.h"
#include "artillery/rounds/aa_cannon_shell_dmg_col.h"
#include "artillery/rounds/cannon_case_shot_dmg_col.h"
#include "artillery/rounds/cannon_projectile.h"
#include "artillery/rounds/cannon_shell_dmg_col.h"
#include "artillery/rounds/mortar_projectile.h"
#include "artillery/rounds/munition.h"
#include "artillery/rounds/rocket_projectile.h"
#include "artillery/rounds/shell_type.h"
#include "artillery/searchlight_control.h"

namespace motti {

void AimedWeapon::Aim() {}
// RocketControl::FireShot calls this before it looks for a rocket on the rail, so the call also
// comes when the rail is empty.
void AimedWeapon::BeginPlayerReload() {}

void ArtilleryManager::OperateCannon() {}
void ArtilleryManager::MoveCannon() {}
void ArtilleryManager::MoveCannonStop() {}
void ArtilleryManager::ExitCannon() {}
void ArtilleryManager::FireCannonButtonDown() {}
void ArtilleryManager::FireCannon() {}
void ArtilleryManager::ChangeProjectile() {}
// The const is part of the signature. Without it the definition would not match the declaration in
// the class.
void ArtilleryManager::ShowProjectileType() const {}
void ArtilleryManager::ArtillerySightUseOn() {}
void ArtilleryManager::ArtillerySightUseOff() {}
void ArtilleryManager::OperateMortar() {}
void ArtilleryManager::ExitMortar() {}
void ArtilleryManager::FireMortar() {}
void ArtilleryManager::OperateRocket() {}
void ArtilleryManager::ExitRocket() {}
void ArtilleryManager::FireRocket() {}
void ArtilleryManager::OperateGatlingGun() {}
void ArtilleryManager::ExitGatlingGun() {}
void ArtilleryManager::FireGatlingGun() {}
void ArtilleryManager::SoldiersManMortar() {}
void ArtilleryManager::DelayMarkPosNull() {}
void ArtilleryManager::DelayMarkPosNullBarrage() {}
void ArtilleryManager::DelayMarkPosNullFIN() {}
void ArtilleryManager::DelayMarkPosNullRUS() {}
// The parameters have no names because the body doesn't read them. Their types alone tie the
// definition to its declaration, and leaving out the names avoids warnings about unused
// parameters.
void ArtilleryManager::SetOfficersMark(Side, Vec3) {}
void ArtilleryManager::RequestBarrage() {}
void ArtilleryManager::ShellImpact(Vec3) {}
void ArtilleryManager::TakeWeapon() {}
void ArtilleryManager::ReleaseWeapon() {}
void ArtilleryManager::SetGunMoving(bool) {}
void ArtilleryManager::ShowSight(bool) {}
// The co_return makes this a coroutine, which hands its caller a Loop and ends without waiting.
// With a plain empty body it would be an ordinary function that returns no value, and using its
// result would be undefined behaviour.
Loop ArtilleryManager::FuseSetTimer() { co_return; }
void ArtilleryManager::MortarReloaded() {}
void ArtilleryManager::RocketReloaded(Ref<Object>) {}
void ArtilleryManager::MarkPosNull() {}
void ArtilleryManager::MarkPosNullFIN() {}
void ArtilleryManager::MarkPosNullRUS() {}
void ArtilleryManager::StartBarrage() {}
void ArtilleryManager::StopBarrage() {}
Loop ArtilleryManager::BarrageTimer() { co_return; }
void ArtilleryManager::AreaBombardement() {}

void CrewedWeapon::LeavePost(Object&) {}
// RocketControl::Frame calls this in each frame in which the player moves the stand without
// operating it.
void CrewedWeapon::StandAheadOfPlayer() {}
// RocketControl::Frame passes the turn for one frame, already scaled by the frame time. It sets
// the pitch of the rail by itself, so the pitch doesn't depend on this body.
void CrewedWeapon::Traverse(float) {}

Loop FireControl::PlayerReloadTimer() { co_return; }
void FireControl::PickAtRandom() {}
void FireControl::DetectTargets() {}
void FireControl::FireAtMark(Vec3) {}
void FireControl::LayAndFire(float) {}
void FireControl::ForgetGunKinds() {}
void FireControl::ReckonElevation() {}
// RocketAI::AdjustBarrelElevation stores its random angle in BarrelElevation before it calls this,
// so the angle comes through the field and not through the parameter.
void FireControl::LayBarrel(float) {}
Loop FireControl::MainTimer() { co_return; }
void FireControl::DisableDetection() {}
void FireControl::TargetAnalysisLogic() {}
void FireControl::TargetAnalysis() {}
void FireControl::PickNearest() {}

void Bofors40mmControl::AmmoCycle() {}
Loop Bofors40mmControl::MainTimer() { co_return; }
void Bofors40mmControl::AmmoReloaded() {}

void CannonAI::ChoosePlayerReload() {}
// The empty braces give a float of 0, so nothing is added to a wait.
float CannonAI::WaitBonus() const { return {}; }
void CannonAI::AimAgain() {}
void CannonAI::RocketLaunch() {}

void CannonControl::FireRocket() {}

void GatlingGunAI::TargetAnalysis() {}
void GatlingGunAI::StopAI() {}
void GatlingGunAI::CalcAngleToTarget(int) {}
void GatlingGunAI::OpenFire() {}
void GatlingGunAI::DelayHoldFire() {}
void GatlingGunAI::GunRotationReset() {}

void GatlingGunControl::OpenFire() {}
void GatlingGunControl::HoldFire() {}
void GatlingGunControl::FireGatlingGunProjectile() {}
void GatlingGunControl::SetColliderOff() {}
// The empty braces give false, so a caller takes the gun to be off the player's vehicle.
bool GatlingGunControl::IsOnPlayersVehicle() const { return {}; }
void GatlingGunControl::PulseDetector() {}
void GatlingGunControl::FaceTarget() {}
void GatlingGunControl::FollowSticks() {}
void GatlingGunControl::GunHorizontalUpdate(float) {}
void GatlingGunControl::BarrelHorizontalUpdate(float) {}
void GatlingGunControl::BarrelVerticalUpdate(float) {}
void GatlingGunControl::SetWheels(bool, float) {}
void GatlingGunControl::ShowFiring(bool) {}
Loop GatlingGunControl::FireTimer() { co_return; }
void GatlingGunControl::Recoil() {}

void GatlingGunUI::UpdateUI() {}

void Gun::SetWheelsTurning(bool) {}
void Gun::FireRound(float) {}
void Gun::FireCanisterBalls() {}

void Gun42PounderAI::FireRangeByHeightSet() {}

void Bm13Control::RocketFireCycle() {}
void Bm13Control::ReloadRockets() {}

Loop MortarAI::MainTimer() { co_return; }
void MortarAI::MainProcessAI() {}
void MortarAI::DetectColliderOn() {}
void MortarAI::DetectColliderOff() {}
void MortarAI::TargetAnalysis() {}
void MortarAI::Aiming() {}

void MortarControl::FireMortar() {}

void MortarUI::UpdateUI() {}
void MortarUI::SoldiersManMortar() {}

void NebelwerferControl::RocketFireCycle() {}

void RocketRamp::LaunchRocket(const Template*) {}
void RocketRamp::BeginReload() {}
Loop RocketRamp::ReloadTimer() { co_return; }
void RocketRamp::ReloadRocket() {}

void RocketUI::UpdateUI() {}
void RocketUI::SoldiersManMortar() {}

void BarbedWireControl::SoldierHitBarbedWire(const Object&) const {}

void LandmineControl::Explode() {}

void MuzzleEffects::Show() {}
void MuzzleEffects::ParticlesDisable() {}
void MuzzleEffects::ChargeFireParticlesDisable() {}
void MuzzleEffects::SmokeLingerParticlesDisable() {}

void CannonProjectile::HitSoldier(const Object&) {}
void CannonProjectile::HitAirplane(const Object&) {}
void CannonProjectile::HitTrain(const Object&) {}
void CannonProjectile::HitTargetDummy(const Object&) const {}
void CannonProjectile::HitTerrain(const Object&) {}
void CannonProjectile::HitTank(const Object&) {}
void CannonProjectile::CreditTankHit(TankControl&) const {}

void CannonShellDmgCol::HitSoldier(const Object&) const {}
void CannonShellDmgCol::HitPlayer(const Object&) const {}
void CannonShellDmgCol::HitTank(const Object&) const {}
void CannonShellDmgCol::HitTrain(const Object&) const {}
float CannonShellDmgCol::DamageTo(const Object&, float, float) const { return {}; }

void MortarProjectile::SimulateTrajectory() {}
void MortarProjectile::Sleep() {}
void MortarProjectile::ActivateOverTargetArea() {}
void MortarProjectile::SetVisible(bool) {}

// CannonProjectile reaches this from its fuse, from its hits and, for a 40 mm shell, from a
// delayed call. It tests Exploded before the first two, but the delayed call comes here directly.
void Munition::ExplodeShell() {}
void Munition::Halt() {}
void Munition::ShowExplosion(float, float) {}
// CannonProjectile::HitTerrain calls this before ExplodeShell, while the round has not yet burst.
void Munition::DigCrater(const Object&, Crater) const {}
void Munition::WaterSplash() const {}
void Munition::HideFire() {}

void RocketProjectile::FlyWithConstantThrust() {}
void RocketProjectile::FlyWithShortBurn() {}
void RocketProjectile::HitTank(const Object&) {}
void RocketProjectile::CreditTankHit(TankControl&) const {}
void RocketProjectile::MarkForPlayer() {}

Loop SearchlightControl::MainTimer() { co_return; }
void SearchlightControl::CheckTime() {}
Loop SearchlightControl::SweepTimer() { co_return; }
void SearchlightControl::Turn() {}
void SearchlightControl::Tilt() {}

// The braces make a default Ref<Object>. Only the types of the post and the man are given, as in
// the other bodies that ignore their parameters.
Ref<Object> CrewedWeapon::TakePost(CrewPost, Object&) { return {}; }
}  // namespace motti
