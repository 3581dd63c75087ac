/*
 * Turns the whole mortar but tilts only its barrel, each at 10 degrees a second for a full stick.
 */
#include "artillery/launchers/mortar_aim_motor.h"

#include "artillery/launchers/mortar_control.h"
#include "player/player_motor.h"

namespace motti {

void MortarAimMotor::Step() {
  constexpr float kDegreesAStep = 10 * kStepTime;
  // Pitch grows as the barrel sinks: 275 is 85 degrees up and 330 is 30 degrees up.
  constexpr float kSteepest = 275;
  constexpr float kFlattest = 330;
  if (!RefMortarControl->PlayerOperating) return;
  const PlayerMotor& player = *PlayerMotor::Instance;
  Self().SetRotation(FromHeading(Self().Heading() + player.h * kDegreesAStep));
  Object& barrel = *RefMortarControl->Barrel;
  barrel.SetLocalAngles({Clamp(barrel.LocalAngles().x + player.v * kDegreesAStep, kSteepest, kFlattest), 0, 0});
}

}  // namespace motti
