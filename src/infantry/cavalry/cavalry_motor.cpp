/*
 * Sounds the hooves on each step, notes whether the horse swims, and then acts by Opmode: amble or
 * trail a bearer, follow the player, attack, or advance. The brain sets the mode, and the motor
 * itself falls back to idle on arrival. Movement goes to the horse, through Spur for the push and
 * TurnHorseTo for the heading, and the rider is carried along. Death and the loss of the horse
 * both pass through LeaveRanks, which sets Dead and so ends the steps and the brain's loop.
 */
#include "infantry/cavalry/cavalry_motor.h"

#include "common/layers.h"
#include "common/tags.h"
#include "infantry/cavalry/cavalry_ai.h"
#include "infantry/cavalry/cavalry_ctrl.h"
#include "infantry/cavalry/horse_control.h"
#include "infantry/formations/formation_motor.h"
#include "infantry/human_stats.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/animation/animator.h"
#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"
#include "shell/war_manager.h"

namespace motti {
namespace {

// Pushes, before the step time and the slope scale them.
constexpr float kSwim = 270000;
constexpr float kAmble = 275000;
constexpr float kCanter = 300000;
constexpr float kGallop = 310000;

constexpr float kFollowingDistance = 10;

}  // namespace

void CavalryMotor::Opmode0() { Opmode = CavalryOpmode::kIdle; }
void CavalryMotor::Opmode1() { Opmode = CavalryOpmode::kFollow; }

void CavalryMotor::Opmode2() {
  Opmode = CavalryOpmode::kAttack;
  // He turns at once instead of waiting for the next due step.
  UpdateOpmode2();
}

void CavalryMotor::Opmode3() {
  Opmode = CavalryOpmode::kAdvance;
  // May set the mode straight back to idle if the goal is already reached.
  UpdateOpmode3();
}

void CavalryMotor::Jump() {
  if (FromCavalryAI->FromCavalryCTRL->Disabled) return;
  FromHorseControl->HorseRigidbody->AddForce(Self().Up() * random::Float(115000, 130000));
}

void CavalryMotor::Shout(const Clip* line) {
  if (line) MainAudioSource->PlayOnce(line);
}

void CavalryMotor::SoldierDeath() {
  if (Dead) return;
  LeaveRanks();
  WarManager& war = *WarManager::Instance;
  WarManager::Add(war.SectorDeathsCav(FromCavalryAI->Faction), war.ActiveSector);
  FromCavalryAI->LeaveStronghold();
  FromCavalryAI->Retire();
  if (InFormation && FromFormationMotor) FromFormationMotor->LoseMan(Self());
  Self().Get<HumanStats>()->Disable();

  Self().SetTag(tags::kCorpse);
  FromHorseControl->Mounted = false;
  FromHorseControl->HorseAudioSource->Stop();
  HumanAnimator->Disable();
  // Once off the horse he is no longer found among its children, which is how followers learn that
  // their bearer has fallen.
  Self().Detach();
  Self().SetLayer(layers::kDebris);  // or he would hang on his horse
  HumanRigidBody->SetKinematic(false);
  HumanRigidBody->SetGravity(true);
  HumanRigidBody->SetSpin(Self().Forward() * 4.0f);  // out of the saddle

  DestroyDelay();
  // Leaves four seconds for the fall before the body is frozen.
  CallAfter<&CavalryMotor::DisablePhysics>(4);
  Disable();
}

void CavalryMotor::HorseDeadOfficerSpawn() {
  // He lives on, so he leaves the lists and counts as a loss to the cavalry, but is not added to
  // the sector's deaths.
  LeaveRanks();
  SpawnInfantry();
}

void CavalryMotor::Started() {
  // Gives the way back to dry land a goal before the first idle round has noted one.
  LastDryPosition = Position();
  FromCavalryAI->CountIn(Sector);
}

void CavalryMotor::Step() {
  if (Dead) return;
  SoundHooves();
  Swimming = Position().y < -1;
  FromHorseControl->StayAfloat();
  switch (Opmode) {
    case CavalryOpmode::kIdle:
      return UpdateOpmode0();
    case CavalryOpmode::kFollow:
      return UpdateOpmode1();
    case CavalryOpmode::kAttack:
      // The count is shared with the advance: 20 steps counted there make the first attack step
      // turn at once.
      if (IsTurnDue(10)) UpdateOpmode2();
      return Spur(kGallop);
    case CavalryOpmode::kAdvance:
      if (IsTurnDue(30)) UpdateOpmode3();
      return Spur(Swimming ? kSwim : kGallop);
  }
}

void CavalryMotor::SoundHooves() {
  const float speed = FromHorseControl->Speed;
  if (speed <= 0.01f) return;
  const float pace = speed * 0.05f;
  // A speed of 10 gives 0.7 and 1.5. At a slow walk the first figure rests at 0.3, and from a
  // speed of 16 it stays at 1.
  FromHorseControl->SoundHooves(pace < 0.1f ? 0.3f : std::min(pace, 0.8f) + 0.2f, std::min(speed * 0.15f, 1.5f));
}

void CavalryMotor::UpdateOpmode0() {
  HorseControl& horse = *FromHorseControl;
  if (!CavalryFlagBearerToFollow) {
    Spur(kAmble * horse.SpeedFactor / horse.SlopeFactor);  // the slope counts only once
    horse.Veer(kStepTime * 75);
    return;
  }
  const Vec3 bearer = CavalryFlagBearerToFollow->Position();
  DistanceToCavalryFlagbearerSqr = DistanceSquared(horse.Position(), bearer);
  // About one step in ten turns him, so he trails the bearer loosely.
  if (random::Chance(0.1f)) TurnHorseTo(bearer);
  if (DistanceToCavalryFlagbearerSqr > Squared(kFollowingDistance)) Spur(kCanter);
}

void CavalryMotor::UpdateOpmode1() {
  const Vec3 goal = ReturningToDryLand ? LastDryPosition : PlayerMotor::Instance->PlayerPos;
  // On the way to dry land this holds the distance to that place, not to the player.
  DistanceToPlayerSqr = DistanceSquared(FromHorseControl->Position(), goal);
  if (DistanceToPlayerSqr > Squared(ReturningToDryLand ? 2 : kFollowingDistance)) {
    TurnHorseTo(goal);
    Spur(kCanter);
  } else if (std::exchange(ReturningToDryLand, false)) {
    // Only the return to dry land ends in idling; beside the player he stays in follow mode.
    Opmode0();
  }
}

// He keeps his enemy on the side of his saber.
void CavalryMotor::UpdateOpmode2() {
  if (const Ref<Object> target = FromCavalryAI->TargetMain) TurnHorseTo(target->Position() - Self().Right() * 0.25f);
}

void CavalryMotor::UpdateOpmode3() {
  const Vec3 goal = CavalryFlagBearerToFollow ? CavalryFlagBearerToFollow->Position() : FromCavalryAI->Waypoint;
  // The goal is reached within 6 metres of a bearer or 20 of a waypoint, with height left out.
  if (Length(Level(goal - FromHorseControl->Position())) < (CavalryFlagBearerToFollow ? 6 : 20)) Opmode0();
  TurnHorseTo(goal);
}

bool CavalryMotor::IsTurnDue(int steps) {
  if (++steps_since_turn_ < steps) return false;
  steps_since_turn_ = 0;
  return true;
}

void CavalryMotor::TurnHorseTo(Vec3 point) {
  if (!Dead) FromHorseControl->Self().FaceAlong(Level(point - FromHorseControl->Position()));
}

void CavalryMotor::Spur(float force) { FromHorseControl->Push(kStepTime * force); }

void CavalryMotor::LeaveRanks() {
  Dead = true;
  SoldierManager::Instance->CavalryNear.Remove(Self());
  SoldierManager::Instance->CavalryFollowing.Remove(Self());
  FromCavalryAI->LeaveCommand();
  FromCavalryAI->CountLoss();
}

void CavalryMotor::SpawnInfantry() {
  // Only the heading is kept, so the man stands upright even if the horse was tilted.
  const Quat heading = FromHeading(Self().Heading());
  InfantryReplacement = Spawn(InfantryPrefab, AboveGround(Position() + Rotate(heading, kRight) * 1.5f), heading);
  SoldierMotor& on_foot = *InfantryReplacement->Get<SoldierMotor>();
  // Handed over before the rider is destroyed: a man with 40 health goes on with 40, in the same
  // sector and under the same command.
  on_foot.Sector = Sector;
  on_foot.Brain()->CommandedByPlayer = FromCavalryAI->CommandedByPlayer;
  InfantryReplacement->Get<HumanStats>()->Health = Self().Get<HumanStats>()->Health;
  Self().Destroy();
}

void CavalryMotor::DisablePhysics() {
  HumanRigidBody->Sleep();
  HumanRigidBody->SetKinematic(true);
  Self().Get<Collider>()->Disable();
}

void CavalryMotor::DestroyDelay() { CallAfter<&CavalryMotor::DestroyCorpseIfInvisible>(random::Int(120, 180)); }

void CavalryMotor::DestroyCorpseIfInvisible() {
  Self().GetInChildren<ModelView>()->IsDrawn() ? DestroyDelay() : Self().Destroy();
}

}  // namespace motti
