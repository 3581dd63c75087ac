/*
 * Each frame moves the snow to the player and turns it to the wind's heading.
 */
#include "terrain/snow_control.h"

#include "player/player_motor.h"
#include "shell/game_manager.h"
#include "terrain/weather_manager.h"

namespace motti {

void SnowControl::Started() {
  if (!GameManager::Instance->Winter) Self().Hide();
}

void SnowControl::Frame() {
  // In flight the snow sits 60 ahead and 6 below, along the player's own axes.
  const PlayerMotor& player = *PlayerMotor::Instance;
  // An airplane would outrun it.
  const Vec3 lead = player.Flying ? player.Self().Forward() * 60.0f - player.Self().Up() * 6.0f : kZero;
  Self().SetPose(player.PlayerPos + lead, FromHeading(WeatherManager::Instance->WindDirection));
}

}  // namespace motti
