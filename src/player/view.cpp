/*
 * Keeps the player's aiming flag, the poses of head and weapon, and the cameras in step when a
 * weapon goes up or down. SetAimMode builds on RaiseLongArm, and LowerPistol ends with EndAim.
 */
#include "player/view.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "player/weapons/musket_tool_control.h"
#include "player/weapons/revolver_tool_control.h"
#include "shell/camera_main_control.h"

namespace motti {
namespace {

void PosePistol(bool raised) {
  PlayerMotor::Instance->HeadAnimator->SetBool("Aim", raised);
  RevolverToolControl::Instance->RevolverAnimator->SetBool("Aim", raised);
}

}  // namespace

void SetFieldOfView(float degrees) {
  // Both cameras need the same angle for their pictures to match.
  PlayerMotor::Instance->HeadCamera->FieldOfView = degrees;
  PlayerMotor::Instance->CloudCam->FieldOfView = degrees;
}

void SeeFar(bool far) {
  const CameraMainControl& view = *CameraMainControl::Instance;
  view.CameraMain->FarClip = far ? view.BinocularsFarClipPlane : view.FarClipPlane;
}

void EndAim() {
  PlayerMotor::Instance->Aiming = false;
  PlayerMotor::Instance->AimCorrecting = true;
}

// The same state has two names: the head's animator calls it Aim, the musket's calls it Aiming.
void RaiseLongArm(bool raised) {
  PlayerMotor::Instance->Aiming = raised;
  PlayerMotor::Instance->HeadAnimator->SetBool("Aim", raised);
  MusketToolControl::Instance->MusketAnimator->SetBool("Aiming", raised);
}

void SetAimMode(bool on, float view) {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.AimMode = on;
  on ? player.AimModeOn() : player.AimModeOff();
  // When the mode goes off, `view` is ignored and the normal 60 degrees return.
  SetFieldOfView(on ? view : kNormalView);
  RaiseLongArm(on);
}

void RaisePistol() {
  PosePistol(true);
  PlayerMotor::Instance->Aiming = true;
  SetFieldOfView(kAimingView);
}

void LowerPistol() {
  PosePistol(false);
  EndAim();
}

}  // namespace motti
