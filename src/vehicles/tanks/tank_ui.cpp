/*
 * Carries the presses on the vehicle panel to the active tank, the tank manager and the soldier
 * manager, and writes the tank's state back into the captions. No tank is kept here: handlers that
 * need one ask TankManager for it again at each press. Boarding swaps the near panel for the
 * operating one, which Frame then refreshes until leaving hides it.
 */
#include "vehicles/tanks/tank_ui.h"

#include "artillery/launchers/bm13_control.h"
#include "infantry/soldier_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/ski_ui.h"
#include "shell/camera_main_control.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/quick_text_ui.h"
#include "shell/sound_clips.h"
#include "shell/sound_sources_2d.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"

namespace motti {
namespace {

// Empty when no vehicle is active. Handlers that dereference the result at once therefore rely on
// being reachable only while there is one.
Ref<TankControl> ActiveTank() {
  const Ref<Object> active = TankManager::Instance->ActiveTank;
  return active ? active->Get<TankControl>() : nullptr;
}

// The order comes as a pointer to a member function, so that the five order buttons share one
// condition: nothing is sent unless the player is driving a tank.
void GiveOrder(void (TankManager::*order)()) {
  if (PlayerMotor::Instance->DrivingTank) (*TankManager::Instance.*order)();
}

}  // namespace

void TankUI::Frame() {
  if (OperateTankUI->IsShown()) UpdateDisplayHP();
}

// The near panel goes away even when boarding is then refused, for want of a tank or because it is
// a wreck.
void TankUI::EnterTankClick() {
  NearTankUI->Hide();
  const Ref<TankControl> tank = ActiveTank();
  if (!tank || tank->Destroyed) return;
  // First, because skis do not come off a man who is driving.
  if (PlayerMotor::Instance->OnSkiis) SkiUI::Instance->UseSkis();
  TankManager::Instance->EnterTank();
  OperateTankUI->Show();
  UpdateTextDisplay();
  // The two fire buttons exclude each other. A vehicle with a gun gets the cannon button, one
  // without a gun gets the rocket button if it has BM13RocketArtillery, and otherwise neither
  // shows.
  FireTankCannonButton->Self().SetShown(tank->HasGun());
  // A shot fired before the last exit may have left the button disabled.
  FireTankCannonButton->Enable();
  FireBM13RocketButton->Self().SetShown(!tank->HasGun() && tank->BM13RocketArtillery);
  if (GameMainUI::Instance->MusketUI->IsShown()) GameMainUI::Instance->GunButtonClick();
}

void TankUI::ExitTankClick() {
  // The sight comes down before the exit, because SetSight finds the camera it restores through
  // the active tank.
  if (TankSight->IsShown()) SetSight(false);
  TankManager::Instance->ExitTank();
  OperateTankUI->Hide();
}

void TankUI::UpdateTextDisplay() {
  const TankControl& tank = *ActiveTank();
  VehicleName->SetText(tank.VehicleName);
  VehicleType->SetText(tank.VehicleType);
  VehicleWeapon->SetText(tank.VehicleWeapon);
  UpdateDisplayHP();
}

// Runs each frame while the panel is shown, so it puts up with there being no tank and leaves the
// old figures standing.
void TankUI::UpdateDisplayHP() {
  const Ref<TankControl> tank = ActiveTank();
  if (!tank) return;
  // One format for each language. The figure is rounded, so a tank with 0.4 HP left already reads
  // 0.
  SetCaption(*HP, {"HP : {}", "Прочность: {}", "Blindaje: {}", "Zustand: {}", "Kunto: {}"}, RoundToInt(tank->HP));
  SetCaption(*FuelOil, {"Oil : {}", "Топливо: {}", "Combustible: {}", "Treibstoff: {}", "Polttoaine: {}"},
             RoundToInt(tank->FuelOil));
}

// A gun gets its button back after 3 seconds, a flame thrower after 8. An empty flame thrower
// schedules no CannonReady, so its button stays disabled until a boarding enables it.
void TankUI::FireTankGun() {
  TankControl& tank = *ActiveTank();
  if (!tank.FlameTank) {
    tank.FireShot();
    CallAfter<&TankUI::CannonReady>(3);
  } else if (tank.FlameFuel > 0) {
    tank.FireFlameThrower();
    CallAfter<&TankUI::CannonReady>(8);
    SoundSources2D::Instance->PlaySound(SoundClips::Instance->Flames, 1, 0.9f);
  } else {
    QuickTextUI::Instance->SetColorText("No Fuel left!");
  }
  FireTankCannonButton->Disable();
}

void TankUI::CannonReady() { FireTankCannonButton->Enable(); }

void TankUI::FireBM13Rocket() {
  if (!ActiveTank()->Destroyed) ActiveTank()->RefBm13Control->RocketFireCycle();
}

void TankUI::MGButtonDown() { ActiveTank()->MachineGunButtonDownClick(); }

// The release can arrive when no tank is active any more, so unlike the press it checks for one.
void TankUI::MGButtonUp() {
  if (const Ref<TankControl> tank = ActiveTank()) tank->MachineGunButtonUpClick();
}

void TankUI::CannonSightOnOff() {
  // The comparison relies on the order of VehicleKind: kinds listed after kArmouredCar get no
  // sight.
  if (TankSight && ActiveTank()->Type <= VehicleKind::kArmouredCar) SetSight(!TankSight->IsShown());
}

// Narrowing the view from 60 to 20 degrees enlarges the middle of the picture about 3.3 times (tan
// 30 / tan 10). CloudCam has to take the same angle, or what it draws would be scaled differently
// from the tank's view.
void TankUI::SetSight(bool on) {
  TankSight->SetShown(on);
  const CameraMainControl& ranges = *CameraMainControl::Instance;
  Camera& camera = *ActiveTank()->RearCamera->Get<Camera>();
  camera.FieldOfView = on ? 20 : 60;
  camera.FarClip = on ? ranges.BinocularsFarClipPlane : ranges.FarClipPlane;
  PlayerMotor::Instance->CloudCam->FieldOfView = camera.FieldOfView;
}

void TankUI::SoldiersEnterVehicleClick() {
  SoldierManager::Instance->SoldiersNearFollowCommand();
  SoldierManager::Instance->SoldiersEnterVehicle();
  // Shown at once, whether or not a soldier has got in.
  SoldiersExitVehicleButton->Show();
}

void TankUI::SoldiersExitVehicleClick() { SoldierManager::Instance->SoldiersExitVehicle(); }

void TankUI::TanksFollowButtonClick() { GiveOrder(&TankManager::TanksNearFollowCommand); }

void TankUI::TanksStayButtonClick() { GiveOrder(&TankManager::TanksStayCommand); }

void TankUI::TanksStandGroundButtonClick() { GiveOrder(&TankManager::TanksStandGroundCommand); }

void TankUI::TanksChargeButtonClick() { GiveOrder(&TankManager::TanksChargeCommand); }

void TankUI::TanksFormLineClick() { GiveOrder(&TankManager::TanksFormLineCommand); }

// Both positions are set from the parent's origin and not added to the present one, so repeated
// calls do no harm.
void TankUI::SetTankCommandButtonsLow() { TankCommandFrame->SetLocalPosition({0, -175, 0}); }

void TankUI::SetTankCommandButtonsHigh() { TankCommandFrame->SetLocalPosition(kZero); }

}  // namespace motti
