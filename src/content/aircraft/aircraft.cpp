/*
 * Builds the player's controls for airplanes and the balloon and makes the aircraft templates
 * known to the managers. AddAircraft sets up the managers and then hangs two panels on the HUD.
 * Each panel has a component that receives the clicks and holds references to the pieces it shows,
 * hides or writes to. Offers to board and controls for flying are separate pieces, and both start
 * hidden.
 */
#include "content/aircraft/aircraft.h"

#include "content/aircraft/airplanes.h"
#include "content/aircraft/balloon.h"
#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "economy/build_manager.h"
#include "platform/render/camera.h"
#include "player/player_motor.h"
#include "player/view.h"
#include "shell/camera_manager.h"
#include "shell/game_main_ui.h"
#include "vehicles/aircraft/airplane_manager.h"
#include "vehicles/aircraft/airplane_ui.h"
#include "vehicles/aircraft/balloon_manager.h"
#include "vehicles/aircraft/balloon_ui.h"

namespace motti {
namespace {

using namespace theme;

// From the air the player sees as far as through binoculars, or there would be little but haze below him.
class AirmansSight final : public Component {
  // Runs while the cockpit panel is shown. The far clip is copied every frame because the view
  // button can make another camera the active one, which would otherwise keep its own range.
  void Frame() override {
    SeeFar(true);
    CameraManager::Instance->CameraActive->FarClip = CameraManager::Instance->CameraMain->FarClip;
  }
  void SwitchedOff() override {
    // Skips the reset when the camera manager or its main camera is gone, as there is then no view
    // left to restore.
    if (CameraManager::Instance && CameraManager::Instance->CameraMain) SeeFar(false);
  }
};

// Lays out the figures in two columns of four lines and hands each label to the AirplaneUI, which
// needs these references to write to them. The first line of the right column stays empty, beside
// the name.
void AddGauges(AirplaneUI& ui, Piece panel) {
  constexpr float kHeight = 100;
  // Solid, so that the dials of the cockpit below it do not show through the figures.
  const Piece plate = panel.Panel("Gauges", In(kNearDock, {400, kHeight}, -1)).Coloured(kPage.WithAlpha(1));
  const auto label = [&](std::string_view name, bool right, int line) {
    // Lines start at 4, 27, 50 and 73 and are 24 high, so the last ends at 97, inside the plate's
    // 100. Across, the left column covers 12 to 194 and the right one 196 to 394; a change of the
    // width 400 has to be carried into these insets.
    const float top = 4 + 23 * static_cast<float>(line);
    return plate.Label(name, {}, Inset(right ? 196 : 12, top, right ? 6 : 206, kHeight - top - 24), 18, kMiddleLeft);
  };
  ui.NameText = label("AirplaneName", false, 0).Bold().Coloured(kAmber);
  ui.TypeText = label("AirplaneType", false, 1).Coloured(kFaintInk);
  ui.HPText = label("AirplaneHP", false, 2);
  ui.ThrottleText = label("Throttle", false, 3);
  ui.AirspeedText = label("Airspeed", true, 1);
  ui.AltitudeText = label("Altitude", true, 2);
  ui.DirectionText = label("Course", true, 3);
}

// The flight model and the player's body read the space bar and the keys "b" and "r" themselves.
void AddWeaponTiles(AirplaneUI& ui, Piece panel) {
  panel.Tile("AirplaneFireButton", {"Fire", "Огонь", "Fuego", "Feuer", "Tuli"}, icons::kFire, kTrigger)
      .Press(&AirplaneUI::MachineGunFireButtonDownClick);
  // Makes the count a child of its tile, so that it moves and hides with it.
  const auto count_on = [](Piece tile, std::string_view name) {
    return tile.Label(name, {}, At(kTopRight, {18, 24}, {3, 1}), kSmallType).Bold().Coloured(kAmber);
  };
  ui.BombAmmoText =
      count_on(panel.Tile("BombButton", {"Bomb", "Бомба", "Bomba", "Bombe", "Pommi"}, icons::kBomb, Docked(kWeaponDock))
                   .Click(&AirplaneUI::BombReleaseButtonClick),
               "BombAmmo");
  ui.RocketAmmoText = count_on(panel
                                   .Tile("AirplaneRocketButton", {"Rocket", "Ракета", "Cohete", "Rakete", "Raketti"},
                                         icons::kRocket, Docked(kWeaponDock, 1))
                                   .Click(&AirplaneUI::RocketFireButtonClick),
                               "RocketAmmo");
}

void AddCockpitPanel(Piece hud) {
  const Piece root = hud.Group("AirplaneUI");
  // Sits on the root, which is not hidden, rather than on either of the pieces it has to show and
  // hide.
  AirplaneUI& ui = root->Add<AirplaneUI>();
  ui.AirplaneNearUI =
      OffersOnFoot(root)
          .Tile("AirplaneNearUI", {"Fly", "Лететь", "Volar", "Fliegen", "Lennä"}, icons::kAirplane, Docked(kNearDock))
          .Click(&AirplaneUI::EnterAirplane)
          .Key("e")
          .Hidden();
  const Piece panel = root.Group("AirplaneOperateUI").Hidden();
  ui.AirplaneOperateUI = panel;
  panel.Icon("AirplaneSight", icons::kCrosshair, Sized(44, 44), kAmber);
  // Belongs to the panel and not to the root, so that showing and hiding the panel switches the
  // far sight on and off.
  panel->Add<AirmansSight>();
  AddGauges(ui, panel);
  AddWeaponTiles(ui, panel);
  panel.Tile("AirplaneViewButton", {"View", "Вид", "Vista", "Ansicht", "Näkymä"}, icons::kEye, Docked(kNearDock))
      .Click(&AirplaneUI::ViewChangeCamera)
      .Key("q");
  panel
      .Tile("ExitAirplaneButton", {"Get out", "Выйти", "Salir", "Aussteigen", "Poistu"}, icons::kExit,
            Docked(kNearDock, 1))
      .Click(&AirplaneUI::ExitAirplane)
      .Key("x");
}

Piece AddBalloonPanel(Piece hud) {
  const Piece root = hud.Group("BalloonUI").Hidden();
  BalloonUI& ui = root->Add<BalloonUI>();
  // He may go up again without leaving the basket.
  const Piece offer = GroupWhile(root, "Offer", [] { return IsOnHisFeet() || PlayerMotor::Instance->InBalloon; });
  ui.NearBalloonUI =
      offer.Tile("NearBalloonUI", {"Go up", "Подъём", "Subir", "Steigen", "Nouse"}, icons::kUp, Docked(kNearDock))
          .Click(&BalloonUI::FlyBalloon)
          .Key("e");
  const Piece panel = root.Group("OperateBalloonUI").Hidden();
  ui.OperateBalloonUI = panel;
  // Takes the second place in the dock, and the jump the third, because the offer to go up can be
  // visible at the same time in the first.
  panel.Tile("DownBalloonButton", {"Go down", "Спуск", "Bajar", "Sinken", "Laske"}, icons::kDown, Docked(kNearDock, 1))
      .Click(&BalloonUI::DownBalloon);
  panel
      .Tile("JumpBalloonButton", {"Jump", "Прыжок", "Saltar", "Springen", "Hyppää"}, icons::kExit, Docked(kNearDock, 2))
      .Click(&BalloonUI::JumpBalloon)
      .Key("x");
  // Unlike the cockpit's root, this one starts hidden as a whole, so the caller needs it to be
  // able to show it.
  return root;
}

}  // namespace

// Needs a BuildManager already in place, since its instance is used as the registry. It also has
// to run before any Airfield is built, because that constructor uses AirplaneManager::Instance.
void AddAircraft(const Battle& battle) {
  AirplaneManager& air = battle.Managers.Add<AirplaneManager>();
  TemplateRegistry& registry = *BuildManager::Instance;
  // Both get the same template. The bombers and the Sturmovik below go to the AirplaneManager
  // alone, and the parked variants to the registry alone.
  air.FokkerXXI = registry.FokkerXXI = &templates::kFokkerXXI;
  air.PolikarpovI16 = registry.I16 = &templates::kI16;
  air.TupolevSB2FIN = &templates::kTupolevSB2FIN;
  air.TupolevSB2RUS = &templates::kTupolevSB2RUS;
  air.SturmovikIL2 = &templates::kSturmovikIL2;
  registry.FokkerXXIParked = &templates::kFokkerXXIParked;
  registry.I16Parked = &templates::kI16Parked;
  registry.Balloon = &templates::kBalloon;

  battle.Managers.Add<BalloonManager>();
  AddCockpitPanel(battle.Hud);
  battle.Ui.BalloonUI = AddBalloonPanel(battle.Hud);
}

}  // namespace motti
