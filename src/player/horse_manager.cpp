/*
 * Spawns the player's horse and moves him on and off horses by parenting him to them. Mounting
 * takes the horse from Activehorse, while dismounting takes it from the player's parent, so a
 * changed offer does not matter during a ride. Both go through SetRiding, which keeps the player's
 * and the horse's flags alike.
 */
#include "player/horse_manager.h"

#include "infantry/cavalry/horse_control.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"

namespace motti {
namespace {

void SetRiding(HorseControl& horse, bool riding) {
  // As a kinematic body he follows the horse as its child, and forces do not pull him out of the
  // saddle.
  PlayerMotor::Instance->PlayerRigidbody->SetKinematic(riding);
  PlayerMotor::Instance->Mounted = horse.PlayerIsRiding = horse.Mounted = riding;
  horse.HorseRigidbody->SetDrag(riding ? 0.3f : 0.25f);
}

}  // namespace

void HorseManager::SpawnPlayerHorse() {
  const Object& player = PlayerMotor::Instance->Self();
  const Quat heading = FromHeading(player.Heading());
  // Three units ahead by heading alone, so looking up or down does not shift the spot.
  CavalryHorse = Spawn(HorseT1, AboveGround(player.Position() + Rotate(heading, kForward) * 3.0f), heading);
}

void HorseManager::MountHorse() {
  if (!Activehorse) return;
  Object& player = PlayerMotor::Instance->Self();
  player.SetParent(Activehorse);
  SetRiding(*Activehorse->Get<HorseControl>(), true);
  // Local values count from the horse, so they must follow SetParent.
  player.SetLocalPosition(kUp);
  player.SetLocalAngles({6, 0, 0});
}

void HorseManager::DismountHorse() {
  Object& player = PlayerMotor::Instance->Self();
  // The parent is read before Detach, which ends the link. Without a horse as parent nothing
  // happens.
  const Ref<Object> horse = player.Parent();
  if (!horse || !horse->Get<HorseControl>()) return;
  player.Detach();
  SetRiding(*horse->Get<HorseControl>(), false);
  // Minus right puts him one unit to the horse's left, facing as it does.
  player.SetPose(AboveGround(horse->Position() - horse->Right()), FromHeading(horse->Heading()));
}

}  // namespace motti
