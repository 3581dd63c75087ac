#include "terrain/cloud_control.h"

#include "player/player_motor.h"
#include "terrain/weather_manager.h"

namespace motti {

void CloudControl::ResetClouds() {
  CloudHolder->SetPosition(Level(PlayerMotor::Instance->PlayerPos));
  TurnWithWind();
}

Loop CloudControl::MainTimer() {
  while (true) {
    co_await Seconds(CloudLifetime);
    ResetClouds();
  }
}

Loop CloudControl::CloudRotationTimer() {
  while (true) {
    co_await Seconds(10);
    TurnWithWind();
  }
}

// The holder is turned twice over, so high clouds do not go the way of the wind on the ground.
void CloudControl::Frame() {
  const Vec3 way = Rotate(CloudHolder->Rotation(), CloudHolder->Forward());
  CloudHolder->Move(way * (WeatherManager::Instance->Wind * 4 * kFrameTime));
}

void CloudControl::TurnWithWind() { CloudHolder->SetRotation(FromHeading(WeatherManager::Instance->WindDirection)); }

}  // namespace motti
