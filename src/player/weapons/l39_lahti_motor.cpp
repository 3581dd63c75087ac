#include "player/weapons/l39_lahti_motor.h"

#include "player/player_motor.h"
#include "player/weapons/l39_lahti_control.h"

namespace motti {
namespace {

constexpr float kTurnRate = 25;   // degrees a second
constexpr float kFreePitch = 10;  // beyond this it moves only back towards the level

}  // namespace

void L39LahtiMotor::Frame() {
  if (!RefL39LahtiControl->PlayerOperating) return;
  const PlayerMotor& player = *PlayerMotor::Instance;
  Vec3 angles = Self().LocalAngles();
  angles.y += player.hR * kFrameTime * kTurnRate;
  const float pitch = AngleDifference(0, angles.x);
  if (std::abs(pitch) < kFreePitch || pitch * player.vR > 0) angles.x -= player.vR * kFrameTime * kTurnRate;
  Self().SetLocalAngles(angles);
}

}  // namespace motti
