// Operations that are declared but not yet written.
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_detect.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_motor.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/aircraft/balloon_control.h"
#include "vehicles/aircraft/balloon_manager.h"
#include "vehicles/aircraft/balloon_ui.h"

namespace motti {

void AirplaneAI::UpdateAI() {}
// Boarding calls this before it starts the engine.
void AirplaneAI::PlayerTakeOverControls() {}
void AirplaneAI::AirsupportRequest() {}
void AirplaneAI::AirsupportStop() {}
void AirplaneAI::PilotEscapeCrashedPlane() {}
// The motor asks for this only while the pilot has no main air target.
void AirplaneAI::TargetDetectGroundColliderOn() {}
// The motor calls this and its air counterpart on the step after a pulse, when its counter is back
// at zero.
void AirplaneAI::TargetDetectGroundColliderOff() {}
// Bombers are never sent this by the motor's pulse.
void AirplaneAI::TargetDetectAirColliderOn() {}
void AirplaneAI::TargetDetectAirColliderOff() {}

// The motor calls this each frame before it tests the engine, so parked airplanes get it too,
// until Destroyed is set.
void AirplaneControl::UpdateHP() {}
void AirplaneControl::PlaneDestroyed() {}
// Both ground contacts and the tree test lead here, so one rough landing can call it more than
// once.
void AirplaneControl::Crash() {}
void AirplaneControl::EngineStart() {}
void AirplaneControl::EngineStop() {}
void AirplaneControl::MachineGunFire() {}
void AirplaneControl::BombDrop() {}
void AirplaneControl::RocketFire() {}

void AirplaneManager::SpawnAirplane(Side) {}
void AirplaneManager::SpawnBomberFinnish() {}
void AirplaneManager::SpawnBomberRussian() {}
void AirplaneManager::DelayMarkPosNull() {}
void AirplaneManager::EnterPlane() {}
void AirplaneManager::ExitPlane() {}

void AirplaneUI::EnterAirplane() {}
void AirplaneUI::ExitAirplane() {}
void AirplaneUI::MachineGunFireButtonDownClick() {}
void AirplaneUI::BombReleaseButtonClick() {}
void AirplaneUI::RocketFireButtonClick() {}
void AirplaneUI::ViewChangeCamera() {}

void BalloonControl::PlayerBoarded() {}

void BalloonUI::FlyBalloon() {}
void BalloonUI::DownBalloon() {}
void BalloonUI::JumpBalloon() {}

}  // namespace motti
