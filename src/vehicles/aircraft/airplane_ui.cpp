/*
 * Connects the cockpit's buttons and gauges to the airplane that the manager holds as active.
 * Boarding first checks that the airplane and the player are fit for it, then has the manager seat
 * him, opens the panel and starts a loop that refreshes the gauges. Leaving undoes this and
 * returns to the ordinary view. The weapon buttons pass straight on to the airplane, which keeps
 * its own ammunition counts.
 */
#include "vehicles/aircraft/airplane_ui.h"

#include "campaign/sector_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player_motor.h"
#include "player/player_tools.h"
#include "player/ski_ui.h"
#include "player/view.h"
#include "shell/camera_manager.h"
#include "shell/captions.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"
#include "vehicles/aircraft/airplane_control.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_motor.h"

namespace motti {
namespace {

// Turns the motor's metres per second into the figure on the gauge: 15 m/s reads as 108.
constexpr float kShownSpeedFactor = 7.2f;

AirplaneControl& ActiveAirplane() { return *AirplaneManager::Instance->ActiveAirplaneControl; }

// Swaps the main camera and the chase camera, keeping CameraActive on the one in use. The cloud
// camera is shown only with the main view and gets the normal field of view back on return.
// Whether the chase object is shown also matters elsewhere: the motor moves that camera only while
// it is, and the view button reads it to know which way to switch.
void SetChaseView(bool on) {
  CameraManager& cameras = *CameraManager::Instance;
  Object& chase = *ActiveAirplane().CameraRear;
  chase.SetShown(on);
  cameras.CameraMain->SetEnabled(!on);
  cameras.CameraActive = on ? chase.Get<Camera>() : cameras.CameraMain;
  Camera& clouds = *PlayerMotor::Instance->CloudCam;
  clouds.Self().SetShown(!on);
  if (!on) clouds.FieldOfView = kNormalView;
}

void ShowGauge(Text& gauge, const Captions& captions, float value) { SetCaption(gauge, captions, RoundToInt(value)); }

}  // namespace

void AirplaneUI::Started() {
  if (!GameManager::Instance->IsRussian()) return;
  for (const Ref<Text>& gauge : {ThrottleText, AirspeedText, AltitudeText, DirectionText}) {
    gauge->Font = Typeface::kTypewriter;
  }
}

void AirplaneUI::EnterAirplane() {
  AirplaneNearUI->Hide();
  const PlayerMotor& player = *PlayerMotor::Instance;
  // The order matters: the first test ensures that there is an active airplane before the second
  // looks into its control.
  if (!AirplaneManager::Instance->ActiveAirplane || ActiveAirplane().Destroyed || player.Mounted) return;
  if (player.OnSkiis) SkiUI::Instance->UseSkis();
  AirplaneManager::Instance->EnterPlane();
  AirplaneOperateUI->Show();
  RestartLoop<&AirplaneUI::MainTimer>();
  SetAirplaneNameType(ActiveAirplane());
  if (const Ref<Object> scenery = SectorManager::Instance->GenericTerrainFolder) scenery->Show();
  if (GameMainUI::Instance->MusketUI->IsShown()) GameMainUI::Instance->GunButtonClick();
  // With an automatic in his hands, the sticks would turn him in his seat.
  if (PlayerTools::Instance->ActiveTool == Tool::kAutomatic) GameMainUI::Instance->ResetTools();
}

void AirplaneUI::ExitAirplane() {
  AirplaneManager::Instance->ExitPlane();
  // The manager leaves its active references in place on exit, so the airplane can still be asked
  // here whether it is destroyed. A wreck is not offered again.
  AirplaneNearUI->SetShown(!ActiveAirplane().Destroyed);
  AirplaneOperateUI->Hide();
  StopLoop<&AirplaneUI::MainTimer>();
  // Leaving from the chase view would otherwise keep the main camera disabled. From the cockpit
  // view this changes little, so it needs no test.
  SetChaseView(false);
}

// The motor calls this too, when the player flies and presses the space key.
void AirplaneUI::MachineGunFireButtonDownClick() { ActiveAirplane().MachineGunFire(); }

void AirplaneUI::BombReleaseButtonClick() { ActiveAirplane().BombDrop(); }

void AirplaneUI::RocketFireButtonClick() { ActiveAirplane().RocketFire(); }

void AirplaneUI::ViewChangeCamera() { SetChaseView(!ActiveAirplane().CameraRear->IsShown()); }

void AirplaneUI::SetAirplaneNameType(const AirplaneControl& airplane) {
  // The order must follow AirplaneKind, whose values start at 1: kSovietFighter is 2 and so picks
  // index 1. The I15 flag changes the name at that index only.
  const List<std::string> names{"BF-109", airplane.I15 ? "Polikarpov I-15" : "Polikarpov I-16", "Ju-88", "Tupolev SB2"};
  NameText->SetText(names[static_cast<int>(airplane.AirplaneType) - 1]);
  constexpr Captions kBomber{"Bomber", "Бомбардировщик", "Bombardero", "Bomber", "Pommikone"};
  constexpr Captions kBiplane{"Biplane Fighter", "Истребитель-биплан", "Caza biplano", "Doppeldecker-Jäger",
                              "Kaksitasohävittäjä"};
  constexpr Captions kFighter{"Fighter", "Истребитель", "Caza", "Jäger", "Hävittäjä"};
  // The bomber test comes first, so the biplane flag counts for fighters alone.
  SetCaption(*TypeText, airplane.IsBomber() ? kBomber : airplane.I15 ? kBiplane : kFighter);
}

Loop AirplaneUI::MainTimer() {
  while (true) {
    // Refreshing before the wait fills the gauges at once on boarding, then ten times a second.
    UpdateUI();
    co_await Seconds(0.1f);
  }
}

void AirplaneUI::UpdateUI() {
  const AirplaneControl& airplane = ActiveAirplane();
  const AirplaneMotor& motor = *airplane.RefAirplaneMotor;
  // The throttle runs from -0.5 to 1, so the gauge shows -50 to 100.
  ShowGauge(*ThrottleText, {"Throttle: {}", "Мотор: {}", "Motor: {}", "Gas: {}", "Kaasu: {}"},
            motor.EngineThrottle * 100);
  ShowGauge(*AirspeedText, {"Speed: {}", "Скорость: {}", "Velocidad: {}", "Fahrt: {}", "Nopeus: {}"},
            motor.AirSpeed * kShownSpeedFactor);
  // This is height on the world's vertical axis, not clearance over the ground below.
  ShowGauge(*AltitudeText, {"Altitude: {}", "Высота: {}", "Altitud: {}", "Höhe: {}", "Korkeus: {}"},
            airplane.Position().y);
  ShowGauge(*DirectionText, {"Course: {}", "Направление: {}", "Rumbo: {}", "Kurs: {}", "Suunta: {}"},
            airplane.Self().Heading());
  SetCaption(*HPText, {"HP: {}", "Прочность: {}", "Estructura: {}", "Zustand: {}", "Kunto: {}"},
             RoundToInt(airplane.HP));
  BombAmmoText->SetText(std::to_string(airplane.BombAmmo));
  RocketAmmoText->SetText(std::to_string(airplane.RocketAmmo));
}

}  // namespace motti
