/*
 * Each Frame sets the wheel's angles afresh instead of adding to them: an hR of 0.5 turns it by
 * 12.5, over a fixed tilt of -60.
 */
#include "player/bmw_r75_control.h"

#include "player/player_motor.h"

namespace motti {

void BMWR75Control::Frame() { FrontWheel->SetLocalAngles({-60, PlayerMotor::Instance->hR * 25, 0}); }

}  // namespace motti
