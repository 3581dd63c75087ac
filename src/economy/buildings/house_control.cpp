/*
 * A three-second timer keeps the player's shared InHouse flag in step with his distance from the
 * house and with its hit points. Damage or fire ends the sheltering: the timer stops, and nothing
 * here starts it again.
 */
#include "economy/buildings/house_control.h"

#include "economy/buildings/destruction_control.h"
#include "platform/render/model_view.h"
#include "player/player_motor.h"

namespace motti {

namespace {

constexpr float kReach = 4;
constexpr float kCharringTime = 4;

}  // namespace

void HouseControl::Started() { StartLoop<&HouseControl::MainTimer>(); }

Loop HouseControl::MainTimer() {
  while (true) {
    co_await Seconds(3);
    CheckPlayerNear();
  }
}

bool HouseControl::IsSound() const { return RefDestructionControl->HP > DestructionControl::kServiceHP; }

void HouseControl::CheckPlayerNear() {
  PlayerMotor& player = *PlayerMotor::Instance;
  // A player who is flying or driving changes nothing, so both flags keep their last values
  // meanwhile.
  if (player.Flying || player.DrivingTank) return;
  if (DistanceSquared(Position(), player.PlayerPos) >= Squared(kReach)) {
    LetPlayerOut();
    return;
  }
  PlayerNear = true;
  if (IsSound()) {
    player.InHouse = true;
  } else {
    StopSheltering();
  }
}

void HouseControl::LetPlayerOut() {
  // The flag on the player is shared by the houses. Without this test, a house he is far from
  // would clear what the house he stands in has set.
  if (PlayerNear) PlayerMotor::Instance->InHouse = false;
  PlayerNear = false;
}

void HouseControl::StopSheltering() {
  StopLoop<&HouseControl::MainTimer>();
  LetPlayerOut();
}

void HouseControl::HouseFireStart() {
  RefDestructionControl->FireStart();
  StopSheltering();
  // The hit points are read after FireStart has run, so a house already at or below the service
  // level is not blackened.
  if (IsSound()) CallAfter<&HouseControl::HouseFireBlackMaterial>(kCharringTime);
}

void HouseControl::HouseFireBlackMaterial() {
  for (const Ref<ModelView>& mesh : HouseMeshes) mesh->Tint = Black;
}

}  // namespace motti
