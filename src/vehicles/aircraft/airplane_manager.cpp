/*
 * Keeps each side's airplanes up to the number it began with, launches bombers on request, and
 * moves the player into and out of the active airplane. Every launch goes through one helper that
 * adds the newcomer to its side's list, which the half-minute loop then compares with the starting
 * count. Boarding and leaving work on the active airplane's references, which must be set
 * beforehand.
 */
#include "vehicles/aircraft/airplane_manager.h"

#include "platform/audio/speaker.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "shell/sound_clips.h"
#include "vehicles/aircraft/airplane_ai.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_motor.h"

namespace motti {
namespace {

constexpr float kSeatedHeight = 0.8f;

void SetPilot(AirplaneControl& airplane, bool aboard) {
  PlayerMotor& player = *PlayerMotor::Instance;
  // A kinematic body is not moved by forces, so the seated player is carried along by the airplane
  // he is parented to.
  player.PlayerRigidbody->SetKinematic(aboard);
  player.SetHeight(aboard ? kSeatedHeight : PlayerMotor::kStandingHeight);
  player.Flying = aboard;
  airplane.PlayerInPlane = aboard;
}

}  // namespace

void AirplaneManager::Started() {
  // The strength to be kept up is counted here, once, so airplanes listed later do not raise it.
  for (const Side side : kBothSides) StartCountAirplanes(side) = Airplanes(side).Count();
  StartLoop<&AirplaneManager::MainTimer>();
}

Loop AirplaneManager::MainTimer() {
  while (true) {
    co_await Seconds(30);
    for (const Side side : kBothSides) {
      // At most one fighter a round for each side: three losses take three rounds, or 90 seconds,
      // to make good. Bombers stand in the same list, so one in the air can fill a lost fighter's
      // place in the count.
      if (Airplanes(side).Count() < StartCountAirplanes(side)) SpawnAirplane(side);
    }
  }
}

void AirplaneManager::Launch(Side side, const Template* kind, Vec3 position, Quat rotation) {
  Airplane = Spawn(kind, position, rotation);
  Airplanes(side).Add(Airplane);
}

void AirplaneManager::SpawnAirplane(Side side) {
  const Object& place = *AirplaneSpawnLocation(side);
  // Only the heading is taken from the spawn place; pitch is fixed for each side and roll is zero.
  // Bombers take the whole rotation of theirs.
  Launch(side, BySide(side, FokkerXXI, PolikarpovI16), place.Position(),
         FromAngles(BySide(side, -15.0f, -20.0f), place.Heading(), 0));
}

void AirplaneManager::SpawnBomberFinnish() {
  // Without a spawn place the request is dropped before the cooldown begins.
  if (CooldownFinnishBomberSpawn || !BomberSpawnLocationFIN) return;
  Launch(Side::kFinnish, TupolevSB2FIN, BomberSpawnLocationFIN->Position(), BomberSpawnLocationFIN->Rotation());
  CooldownFinnishBomberSpawn = true;
  CallAfter<&AirplaneManager::FinnishBomberSpawnCooldownStop>(60);
}

void AirplaneManager::SpawnBomberRussian() {
  Launch(Side::kSoviet, TupolevSB2RUS, BomberSpawnLocationRUS->Position(), BomberSpawnLocationRUS->Rotation());
}

void AirplaneManager::DelayMarkPosNull() { CallAfter<&AirplaneManager::MarkPosNull>(60); }

void AirplaneManager::EnterPlane() {
  AirplaneControl& airplane = *ActiveAirplaneControl;
  const PlayerMotor& player = *PlayerMotor::Instance;
  SetPilot(airplane, true);
  player.Player->SetParent(ActiveAirplane);
  player.Player->SetPose(airplane.PilotPosition->Position(), ActiveAirplane->Rotation());
  player.Head->SetLocalAngles(kZero);  // in flight the sticks do not move his head
  airplane.RefAirplaneAI->PlayerTakeOverControls();
  ActiveAirplaneMotor->EngineAudioSource->PlayOnce(SoundClips::Instance->AirplaneEngineStart);
  airplane.EngineStart();
  airplane.Crew = 0;
}

void AirplaneManager::ExitPlane() {
  const PlayerMotor& player = *PlayerMotor::Instance;
  player.Player->Detach();
  player.Player->SetPose(AboveGround(ActiveAirplane->ToWorld(kRight * 5.0f)), FromHeading(ActiveAirplane->Heading()));
  // His own physics returns only after he has been detached and set down 5 m to the right, clear
  // of the seat.
  SetPilot(*ActiveAirplaneControl, false);
  player.CloudCam->Self().Show();
  ActiveAirplaneControl->EngineStop();
}

}  // namespace motti
