// A man's death, which takes him off every list he is on, and the removal of his corpse.
#include "common/tags.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/human_stats.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/render/model_view.h"
#include "shell/war_manager.h"
#include "vehicles/tanks/tank_ai.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {

void SoldierMotor::SoldierDeath() {
  if (Dead) return;
  Dead = true;
  Self().SetTag(tags::kCorpse);
  HumanAnimator->SetFloat("WalkSpeed", 0);
  HumanAnimator->Disable();
  HumanRigidBody->SetConstraints(kNothingFrozen);
  FootStepsSource->Disable();
  if (Musician) MainAudioSource->Disable();
  if (BayonetDmgCol) BayonetDmgCol->Hide();

  LeaveSquad();
  Brain()->LeaveStronghold();
  CountDeath();
  Brain()->Retire();
  Brain()->DisplayStateText->Hide();
  LeaveSeat();
  if (InFormation && FromFormationMotor) FromFormationMotor->LoseMan(Self());
  Self().Get<HumanStats>()->Disable();

  DestroyDelay();
  CallAfter<&SoldierMotor::DisablePhysics>(4);
  HumanRigidBody->SetSpin({4, 0, 0});  // topples him
  StopAllLoops();
  Disable();
}

void SoldierMotor::DeathCheckIfFallen() {
  const Vec3 angles = Self().Angles();
  const auto is_upright = [](float angle) { return std::abs(AngleDifference(0, angle)) < 45; };
  if (is_upright(angles.x) && is_upright(angles.z)) Self().SetAngles({90, angles.y, angles.z});
}

void SoldierMotor::LeaveSquad() {
  SoldierManager& squad = *SoldierManager::Instance;
  squad.SoldiersNear.Remove(Self());
  squad.SoldiersFollowing.Remove(Self());
  Brain()->LeaveCommand();
}

void SoldierMotor::CountDeath() const {
  WarManager& war = *WarManager::Instance;
  const Side side = Brain()->Faction;
  const bool gunner = Artillerist || ArtilleryOfficer;
  Brain()->CountLoss();
  WarManager::Add(gunner ? war.SectorDeathsArt(side) : war.SectorDeathsInf(side), war.ActiveSector);
}

// His post at a gun, or his place on a train or a vehicle.
void SoldierMotor::LeaveSeat() {
  bool falls_off = OnTruck;
  if (Brain()->CannonCrewPos) {
    Brain()->LeavePost();
  } else if (const Ref<TankAI> truck = Self().GetInParents<TankAI>(); OperatingMG && truck && truck->MG_GunnerPresent) {
    truck->TruckMacgineGunnerDead();
    truck->StopAI();
    falls_off = true;
  }
  if (const Ref<TankControl> vehicle = Self().GetInParents<TankControl>()) vehicle->Soldiers.Remove(Self());
  if (falls_off || OnTrain) Self().Detach();
  if (falls_off) HumanRigidBody->SetKinematic(false);
}

void SoldierMotor::DisablePhysics() { SetSolid(false); }

void SoldierMotor::DestroyDelay() { CallAfter<&SoldierMotor::DestroyCorpseIfInvisible>(random::Int(120, 180)); }

// His first model is a part of his jointed figure, which gives way to a plain stand-in further off.
void SoldierMotor::DestroyCorpseIfInvisible() {
  Self().GetInChildren<ModelView>()->IsDrawn() ? DestroyDelay() : Self().Destroy();
}

}  // namespace motti
