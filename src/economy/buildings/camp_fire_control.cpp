/*
 * Runs a fire from its start to its removal through a chain of delayed calls, while two loops warm
 * the player and pulse the child that touches soldiers. The fire burns for 180 seconds and the
 * ashes lie for 10, so the object is gone after 190.
 */
#include "economy/buildings/camp_fire_control.h"

#include "player/player_motor.h"
#include "terrain/day_night_cycle.h"

namespace motti {

namespace {

constexpr float kBurnTime = 180;
constexpr float kAshesTime = 10;
// Compared with a squared distance, so the reach is about 4.5 metres.
constexpr float kReachSquared = 20;
// From 0 to the full 1 takes 20 rounds of three seconds, or one minute.
constexpr float kWarmthPerRound = 0.05f;

}  // namespace

void CampFireControl::Started() {
  StartLoop<&CampFireControl::WarmthTimer>();
  StartLoop<&CampFireControl::DetectionTimer>();
  StartFire();
}

void CampFireControl::StartFire() {
  CallAfter<&CampFireControl::StopFire>(kBurnTime);
  SmokeParticles->Show();
  FireParticles->Show();
  // Decided once, so a fire lit by day stays without its light after dusk.
  Light->SetShown(IsLampTime());
}

void CampFireControl::StopFire() {
  for (const Ref<Object>& part : {SmokeParticles, FireParticles, BonfireMesh, Light}) part->Hide();
  BonfireAshesMesh->Show();
  CallAfter<&CampFireControl::SelfDestruct>(kAshesTime);
}

void CampFireControl::SelfDestruct() { Self().Destroy(); }

Loop CampFireControl::WarmthTimer() {
  while (true) {
    co_await Seconds(3);
    CheckPlayerNear();
  }
}

void CampFireControl::CheckPlayerNear() {
  PlayerMotor& player = *PlayerMotor::Instance;
  // PlayerNear keeps its last value while he flies or drives.
  if (player.Flying || player.DrivingTank) return;
  PlayerNear = DistanceSquared(Position(), player.PlayerPos) < kReachSquared;
  if (PlayerNear) player.PlayerTemperatureFactor = Clamp01(player.PlayerTemperatureFactor + kWarmthPerRound);
}

Loop CampFireControl::DetectionTimer() {
  while (true) {
    co_await Seconds(8);
    Detection->Show();
    CallAfter<&CampFireControl::DetectionOff>(0.3f);
  }
}

void CampFireControl::DetectionOff() { Detection->Hide(); }

}  // namespace motti
