/*
 * Puts the player at a locomotive's controls, takes him off again, and passes on his steam,
 * reverse switch and front view or gun. BoardTrain leads straight into OperateTrain, which notes
 * the engine in driven_; the reverse and front handlers need it set, and ExitTrain clears it. The
 * steam goes by way of TrainManager, where TrainEngine::Frame reads it.
 */
#include "vehicles/trains/train_ui.h"

#include "artillery/artillery_manager.h"
#include "artillery/guns/gun_42_pounder_control.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "vehicles/trains/train_engine.h"
#include "vehicles/trains/train_manager.h"

namespace motti {
namespace {

// Keeps the camera's object, the active camera and the flag in step; ExitTrain goes by the flag to
// restore the main view.
void SetFrontView(const TrainEngine& engine, bool on) {
  CameraManager& cameras = *CameraManager::Instance;
  engine.FrontCamera->Self().SetShown(on);
  cameras.CameraActive = on ? engine.FrontCamera : cameras.CameraMain;
  TrainManager::Instance->UsingTrainFrontCamera = on;
}

}  // namespace

// Otherwise the manager would hold 0 until the slider is first moved, whatever it shows.
void TrainUI::Started() { SteamSliderValueUpdate(); }

void TrainUI::Frame() {
  const Ref<TrainEngine> engine = TrainManager::Instance->ActiveTrainEngine;
  // The arrow turns 18 degrees for each m/s, in either direction of travel: 135 at a standstill,
  // 45 at 5 m/s, -117 at 14 m/s.
  if (engine && OperateTrainUI->IsShown()) SteamGaugeArrow->SetTurn(135 - std::abs(engine->SpeedCurrent * 18));
}

void TrainUI::BoardTrain() {
  const TrainManager& manager = *TrainManager::Instance;
  PlayerMotor& player = *PlayerMotor::Instance;
  player.OnTrain = true;
  player.Player->SetPosition(manager.ActiveTrainEngine->BoardPos->Position());
  // As a child of the train he is carried along with it.
  player.Player->SetParent(manager.ActiveTrain);
  OnTrainUI->Show();
  NearTrainUI->Hide();
  OperateTrain();
}

void TrainUI::OperateTrain() {
  driven_ = TrainManager::Instance->ActiveTrainEngine;
  driven_->PlayerDriving = true;
  OnTrainUI->Hide();
  OperateTrainUI->Show();
  driven_->StartTrain();
  driven_->OperateTrain();
}

void TrainUI::ExitTrain() {
  PlayerMotor::Instance->OnTrain = false;
  PlayerMotor::Instance->Player->Detach();
  OperateTrainUI->Hide();
  // Emptied at once, so that a second call finds no engine and stops below.
  const Ref<TrainEngine> engine = std::exchange(driven_, nullptr);
  if (!engine) return;
  engine->PlayerDriving = false;
  // This ends only the smoke loop. The train stays started and rolls on, with SpeedControlAI in
  // place of the slider.
  engine->ExitTrain();
  if (TrainManager::Instance->UsingTrainFrontCamera) SetFrontView(*engine, false);
}

void TrainUI::SteamSliderValueUpdate() { TrainManager::Instance->SteamSliderValue = SteamSlider->Value(); }

// Switches only the way the steam pushes; the speed has to pass through 0 before the train runs
// the other way.
void TrainUI::ReversePower() { driven_->ReversePower = !driven_->ReversePower; }

void TrainUI::FrontCamera() {
  if (driven_->FrontCannonScript) return ManFrontGun(*driven_);
  SetFrontView(*driven_, !driven_->FrontCamera->Self().IsShown());
}

// PlayerDriving stays set, so the train keeps running on the last steam setting while the gun is
// manned.
void TrainUI::ManFrontGun(TrainEngine& engine) {
  Gun42PounderControl& gun = *engine.FrontCannonScript;
  engine.FrontCannonCamera->Self().Show();
  CameraManager::Instance->CameraActive = engine.FrontCannonCamera;
  ArtilleryManager::Instance->ActiveCannon = gun.Self();
  ArtilleryManager::Instance->CannonType = WeaponKind::kHeavyGun;

  PlayerMotor& player = *PlayerMotor::Instance;
  player.Player->SetParent(gun.Self());
  // Counted from the gun, so it has to follow SetParent: 1.5 behind the gun's origin.
  player.Player->SetLocalPosition({0, 0, -1.5f});
  // Keeps the physics from moving him off his place at the gun, until ExitFrontCamera gives his
  // body back to it.
  player.PlayerRigidbody->SetKinematic(true);
  player.UsingCannon = true;
  gun.PlayerOperating = true;

  const GameMainUI& hud = *GameMainUI::Instance;
  OperateTrainUI->Hide();
  hud.LabelGun();
  hud.CannonUI->Show();
  hud.CannonOperateUI->Show();
  hud.CannonNearUI->Hide();
  hud.SoldierUI->Hide();
  TrainManager::Instance->UsingTrainFrontCannon = true;
}

void TrainUI::ExitFrontCamera() {
  ArtilleryManager::Instance->ExitCannon();
  PlayerMotor::Instance->UsingCannon = false;
  PlayerMotor::Instance->PlayerRigidbody->SetKinematic(false);
}

}  // namespace motti
