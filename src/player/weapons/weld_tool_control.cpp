/*
 * Casts a ray 2 m ahead from the player's head once a second and mends the machine it meets,
 * chosen by the tag of the part that was hit. StartWeldTorch and StopWeldTorch begin and end the
 * loop and keep WeldingTorchOn in step with it.
 */
#include "player/weapons/weld_tool_control.h"

#include "common/tags.h"
#include "platform/physics/physics.h"
#include "player/player_motor.h"
#include "shell/quick_text_ui.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/tanks/tank_control.h"

namespace motti {
namespace {

template <class Machine>
void Repair(const Object& part, const char* success) {
  Machine& machine = *part.GetInParents<Machine>();
  // An HP of 79 becomes 84, while 80 is refused. A destroyed machine cannot be brought back.
  const bool mendable = machine.HP < 80 && !machine.Destroyed;
  if (mendable) machine.HP += 5;
  QuickTextUI::Instance->SetText(mendable ? success : "Cannot repair");
}

void WeldTorchRaycast() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  const auto hit = CastRay(player.Head->Position(), player.Head->Forward(), 2, LayerSet::All(), &player.Self());
  if (!hit) return;
  if (hit->Other->HasTag(tags::kTank)) Repair<TankControl>(*hit->Other, "Vehicle +5HP");
  if (hit->Other->HasTag(tags::kAirplane)) Repair<AirplaneControl>(*hit->Other, "Airplane +5HP");
}

}  // namespace

void WeldToolControl::StartWeldTorch() {
  StartLoop<&WeldToolControl::MainTimer>();
  WeldingTorchOn = true;
}

void WeldToolControl::StopWeldTorch() {
  StopLoop<&WeldToolControl::MainTimer>();
  WeldingTorchOn = false;
}

Loop WeldToolControl::MainTimer() {
  while (true) {
    // The first mending comes a full second after the start, so a shorter burst of the torch
    // repairs nothing.
    co_await Seconds(1);
    WeldTorchRaycast();
  }
}

}  // namespace motti
