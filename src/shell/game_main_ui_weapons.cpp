// The HUD's buttons for taking things in hand and using them.
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/skill_draw.h"
#include "player/weapons/musket_tool_control.h"
#include "shell/camera_main_control.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

constexpr float kNormalView = 60;  // degrees

void SetShown(bool shown, std::initializer_list<Ref<Object>> objects) {
  for (const Ref<Object>& object : objects) object->SetShown(shown);
}

void SetFieldOfView(float degrees) {
  PlayerMotor::Instance->HeadCamera->FieldOfView = degrees;
  PlayerMotor::Instance->CloudCam->FieldOfView = degrees;
}

void RaiseRifle(bool raised) {
  PlayerMotor::Instance->Aiming = raised;
  PlayerMotor::Instance->HeadAnimator->SetBool("Aim", raised);
  MusketToolControl::Instance->MusketAnimator->SetBool("Aiming", raised);
}

void EndAim() {
  PlayerMotor::Instance->Aiming = false;
  PlayerMotor::Instance->AimCorrecting = true;
}

void LowerBinoculars() {
  if (PlayerTools::Instance->ActiveTool != Tool::kBinoculars) return;
  EndAim();
  CameraMainControl::Instance->CameraMain->FarClip = CameraMainControl::Instance->FarClipPlane;
  SetFieldOfView(kNormalView);
}

}  // namespace

void GameMainUI::ResetTools() {
  SetShown(false, {PlayerTools::Instance->Musket, MusketUI, PlayerTools::Instance->Hammer, HammerUI});
  RaiseRifle(false);
  PlayerMotor::Instance->AimModeOff();
  PlayerMotor::Instance->AimMode = false;
  SetFieldOfView(kNormalView);
}

void GameMainUI::GunButtonClick() {
  if (PlayerMotor::Instance->ReloadingMusket) return;
  LowerBinoculars();
  PlayerTools& tools = *PlayerTools::Instance;
  const bool takes_it = !MusketUI->IsShown();
  ResetTools();
  tools.ActiveTool = takes_it ? Tool::kRifle : Tool::kNone;
  SetShown(takes_it, {tools.Rifles, tools.Musket, MusketUI});
  if (!takes_it) return;
  MusketToolControl::Instance->RifleChange();
  SetShown(true, {RifleAimButton});
}

void GameMainUI::HammerButtonClick() {
  const bool takes_it = !HammerUI->IsShown();
  if (takes_it) ResetTools();
  PlayerTools::Instance->ActiveTool = takes_it ? Tool::kHammer : Tool::kNone;
  SetShown(takes_it, {PlayerTools::Instance->Hammer, HammerUI});
}

void GameMainUI::ToolsButtonClick() {
  const bool opens = !ToolMenuUI->IsShown();
  ToolMenuUI->SetShown(opens);
  ResourceButton->SetShown(!opens);
  if (StatsButton) StatsButton->SetShown(!opens);
}

void GameMainUI::CrouchButtonClick() {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.Crouching = !player.Crouching;
  player.CrouchSpeedWalkFactor = player.Crouching ? 0.75f : 1;
  player.SetHeight(player.Crouching ? 1.2f : PlayerMotor::kStandingHeight);
}

void GameMainUI::FireMusketButtonDownClick() {
  if (PlayerMotor::Instance->AimMode || !MusketToolControl::Instance->ReadyToFire) return;
  RaiseRifle(true);
  SetFieldOfView(40);
}

void GameMainUI::FireMusketButtonUpClick() {
  MusketToolControl& rifle = *MusketToolControl::Instance;
  if (!rifle.ReadyToFire) return;
  rifle.FireMusket();
  rifle.RifleReload();
  if (!PlayerMotor::Instance->AimMode) {
    RaiseRifle(false);
    EndAim();
    CallAfter<&GameMainUI::DelayFieldOfViewToNormal>(1.2f);
  }
  DrawSkillGain({{&SkillManager::Musket, 1, "Rifle skill+"}, {&SkillManager::Aim, 1, "Aim skill+"}});
}

void GameMainUI::AimRifleButtonClick() {
  PlayerMotor& player = *PlayerMotor::Instance;
  player.AimMode = !player.Aiming;
  player.AimMode ? player.AimModeOn() : player.AimModeOff();
  SetFieldOfView(player.AimMode ? 35 : kNormalView);
  RaiseRifle(player.AimMode);
}

void GameMainUI::DelayFieldOfViewToNormal() { SetFieldOfView(kNormalView); }

}  // namespace motti
