/*
 * Lays out the battle screen's controls for tanks, sleds and trains. Each of the three builders
 * makes a root group, puts the matching UI component on it and stores in that component the pieces
 * which its rules later show, hide or fill. Buttons call back into the same component through
 * member pointers. The boarding tiles hang under a group for offers on foot, and they and the
 * driving controls start hidden, so nothing here decides by itself when a panel appears.
 */
#include "content/vehicles/vehicle_panels.h"

#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "vehicles/sleds/sled_ui.h"
#include "vehicles/tanks/tank_control.h"
#include "vehicles/tanks/tank_manager.h"
#include "vehicles/tanks/tank_ui.h"
#include "vehicles/trains/train_ui.h"

namespace motti {
namespace {

using namespace theme;

// Captions here list their languages in one order: English, Russian, Spanish, German, Finnish. A
// new one has to keep to it.
constexpr Words kGetOut{"Get out", "Выйти", "Salir", "Aussteigen", "Poistu"};

// Leaves out the buttons that would do nothing on the vehicle just boarded.
class FittedButtons final : public Component {
 public:
  Ref<Object> MachineGun;
  Ref<Object> Sight;

 private:
  // Runs each time the panel is shown, not once at building, because the next vehicle boarded may
  // be armed differently. ActiveTank must be set before the panel is shown, since it is read here
  // at once.
  void SwitchedOn() override {
    const TankControl& tank = *TankManager::Instance->ActiveTank->Get<TankControl>();
    MachineGun->SetShown(tank.MGProjectile != nullptr);
    Sight->SetShown(tank.HasGun());
  }
};

void AddTankWeapons(TankUI& ui, Piece panel) {
  ui.FireTankCannonButton =
      panel.Tile("FireTankCannonButton", {"Fire", "Огонь", "Fuego", "Feuer", "Tuli"}, icons::kFire, kTrigger)
          .Click(&TankUI::FireTankGun)
          .FireKeys();
  ui.FireBM13RocketButton =
      panel.Tile("FireBM13RocketButton", {"Rocket", "Ракета", "Cohete", "Rakete", "Raketti"}, icons::kRocket, kTrigger)
          .Click(&TankUI::FireBM13Rocket)
          .FireKeys();
  // The panel is already hidden when this component joins it, so the check waits until someone
  // boards, by which time both references below are filled.
  auto& fitted = panel->Add<FittedButtons>();
  // Works by holding: one call as the button goes down and another as it comes up, where the
  // cannon and the rocket take a single click.
  fitted.MachineGun = panel
                          .Tile("TankMGButton", {"MG", "Пулемёт", "Ametralladora", "MG", "Konekivääri"},
                                icons::kMachineGun, Docked(kWeaponDock))
                          .Hold(&TankUI::MGButtonDown, &TankUI::MGButtonUp)
                          .Key("g");
  // The tile asks whether the sight overlay is shown and keeps no flag of its own, so it stays
  // right when something other than this button opens or closes the sight.
  fitted.Sight = ToggleTile(panel, "TankSightButton", kSight, kSightOff, icons::kAim, Docked(kWeaponDock, 1),
                            [] { return TankUI::Instance->TankSight->IsShown(); })
                     .Click(&TankUI::CannonSightOnOff)
                     .Key("q");
}

void AddTankOrders(TankUI& ui, Piece panel) {
  // Down the left edge, as the squad's orders are on foot. The frame has no place of its own, so the rules' raising
  // and lowering of it leaves the tiles where they are.
  const Piece orders = panel.Group("TankCommandUI").Hidden();
  const Piece frame = orders.Group("TankCommandFrame");
  ui.TankCommandUI = orders;
  ui.TankCommandFrame = frame;
  // Place counts the slots along the dock from 0, so each order needs a number of its own or two
  // tiles would lie on top of each other.
  const auto order = [&](std::string_view name, Words caption, const Picture& icon, int place) {
    return frame.Tile(name, caption, icon, Docked(kSquadDock, place));
  };
  order("TankFollowButton", {"Follow", "За мной", "Seguidme", "Folgen", "Seuraa"}, icons::kFollow, 0)
      .Click(&TankUI::TanksFollowButtonClick);
  order("TankFormLineButton", {"Line", "В линию", "En línea", "In Linie", "Linjaan"}, icons::kLine, 1)
      .Click(&TankUI::TanksFormLineClick);
  order("TankChargeButton", {"Charge", "В атаку", "A la carga", "Sturm", "Rynnäkkö"}, icons::kCharge, 2)
      .Click(&TankUI::TanksChargeButtonClick);
  order("TankStandGroundButton", {"Hold", "Стоять", "Alto", "Halten", "Pysy"}, icons::kHalt, 3)
      .Click(&TankUI::TanksStandGroundButtonClick);
  order("TankStayButton", {"Dismiss", "Вольно", "Rompan filas", "Wegtreten", "Lepo"}, icons::kDisperse, 4)
      .Click(&TankUI::TanksStayButtonClick);
  ui.SetTankCommandButtonsLow();
}

void AddTankReadouts(TankUI& ui, Piece panel) {
  // The readouts on the right have room for "Combustible: 100" at the plate's type size.
  const Piece plate = panel.Panel("VehiclePlate", In(kNearDock, {340, kTouch}, -1));
  const auto label = [&](std::string_view name, float left, float right, int line, Vec2 align) {
    const float top = 4 + 22 * static_cast<float>(line);
    return plate.Label(name, {}, Inset(left, top, right, kTouch - top - 24), 19, align);
  };
  ui.VehicleName = label("VehicleName", 12, 130, 0, kMiddleLeft).Bold().Coloured(kAmber);
  ui.VehicleType = label("VehicleType", 12, 130, 1, kMiddleLeft);
  ui.VehicleWeapon = label("VehicleWeapon", 12, 130, 2, kMiddleLeft).Coloured(kFaintInk);
  ui.HP = label("VehicleHP", 210, 12, 0, kMiddleRight);
  ui.FuelOil = label("VehicleOil", 210, 12, 1, kMiddleRight);
}

void AddTankPanel(Piece hud, Piece veils) {
  const Piece root = hud.Group("TankUI");
  TankUI& ui = root->Add<TankUI>();
  ui.NearTankUI =
      OffersOnFoot(root)
          .Tile("NearTankUI", {"Board", "Сесть", "Subir", "Einsteigen", "Nouse"}, icons::kTank, Docked(kNearDock))
          .Click(&TankUI::EnterTankClick)
          .Key("e")
          .Hidden();
  // Hidden before its contents are added. The helpers called below rely on this, as a component
  // put on the panel would otherwise start before there is a vehicle.
  const Piece panel = root.Group("OperateTankUI").Hidden();
  ui.OperateTankUI = panel;
  panel.Icon("TankCrosshair", icons::kCrosshair, Sized(36, 36));
  // The sight goes among the veils, apart from the operating panel, so hiding that panel does not
  // hide the sight with it. Whoever ends the drive has to close both.
  const Piece sight = veils.Group("TankSight").Hidden();
  ui.TankSight = sight;
  sight.Overlay("TankSightRim", Image::Form::kVignette, kBlack, 0.75f);
  sight.Icon("TankReticle", icons::kGunReticle, Sized(520, 520), kBlack);
  AddTankWeapons(ui, panel);
  AddTankOrders(ui, panel);
  AddTankReadouts(ui, panel);
  panel.Tile("ExitTankButton", kGetOut, icons::kExit, Docked(kNearDock)).Click(&TankUI::ExitTankClick).Key("x");
  // This button and the next stay hidden inside the panel until the rules reveal them, so showing
  // the panel alone does not offer them.
  ui.SoldiersEnterVehicleButton =
      panel
          .Tile("SoldiersEnterVehicleButton", {"Men on", "Посадка", "Subir tropas", "Aufsitzen", "Miehet kyytiin"},
                icons::kBoard, Docked(kNearDock, 1))
          .Click(&TankUI::SoldiersEnterVehicleClick)
          .Hidden();
  ui.SoldiersExitVehicleButton =
      panel
          .Tile("SoldiersExitVehicleButton", {"Man off", "Высадка", "Desembarcar", "Absteigen", "Miehet pois"},
                icons::kDrop, Docked(kNearDock, 2))
          .Click(&TankUI::SoldiersExitVehicleClick)
          .Hidden();
}

void AddSledPanel(Piece hud) {
  const Piece root = hud.Group("SledUI");
  SledUI& ui = root->Add<SledUI>();
  ui.NearSledUI =
      OffersOnFoot(root)
          .Tile("NearSledUI", {"Sled", "Сани", "Trineo", "Schlitten", "Reki"}, icons::kBoard, Docked(kNearDock))
          .Click(&SledUI::EnterSled)
          .Key("e")
          .Hidden();
  // A sled has nothing to steer by on screen, so this single tile takes the place of a whole
  // operating panel. It shares its slot with the boarding tile, and the two are meant to take
  // turns.
  ui.OperateSledUI = root.Tile("OperateSledUI", {"Get off", "Сойти", "Bajar", "Absteigen", "Nouse pois"}, icons::kExit,
                               Docked(kNearDock))
                         .Click(&SledUI::ExitSled)
                         .Key("x")
                         .Hidden();
}

void AddTrainPanel(Piece hud) {
  const Piece root = hud.Group("TrainUI");
  TrainUI& ui = root->Add<TrainUI>();
  ui.NearTrainUI =
      OffersOnFoot(root)
          .Tile("NearTrainUI", {"Board", "Сесть", "Subir", "Einsteigen", "Nouse"}, icons::kTrain, Docked(kNearDock))
          .Click(&TrainUI::BoardTrain)
          .Key("e")
          .Hidden();
  // Trains have a step between boarding and driving: this tile is for someone who is aboard but
  // not at the controls, and OperateTrain leads on to the panel below.
  ui.OnTrainUI =
      root.Tile("OnTrainUI", {"Drive", "Вести", "Conducir", "Fahren", "Aja"}, icons::kGauge, Docked(kNearDock))
          .Click(&TrainUI::OperateTrain)
          .Hidden();
  const Piece panel = root.Group("OperateTrainUI").Hidden();
  ui.OperateTrainUI = panel;

  const Piece gauge = panel.Area("SteamGauge", Docked(kNearDock, -2));
  gauge.Icon("SteamGaugeDial", icons::kDial);
  // Kept apart from the dial so that the needle can be moved while the dial stays still.
  ui.SteamGaugeArrow = gauge.Icon("SteamGaugeArrow", icons::kNeedle, {}, kAmber);
  // For a lever, the callback given to Click is the one that takes up a changed value.
  const Piece steam =
      panel.Lever("SteamSlider", In(kNearDock, {240, kTouch}, -1)).Click(&TrainUI::SteamSliderValueUpdate);
  ui.SteamSlider = steam;
  steam.Label("SteamCaption", {"Steam", "Пар", "Vapor", "Dampf", "Höyry"}, Band(24), kSmallType);
  panel
      .Tile("ReverseTrainButton", {"Reverse", "Реверс", "Atrás", "Rückwärts", "Peruutus"}, icons::kSwap,
            Docked(kNearDock))
      .Click(&TrainUI::ReversePower)
      .Key("b");
  panel.Tile("TrainFrontButton", {"Front", "Вперёд", "Frente", "Vorn", "Eteen"}, icons::kEye, Docked(kNearDock))
      .Click(&TrainUI::FrontCamera)
      .Key("f");
  panel.Tile("ExitTrainButton", kGetOut, icons::kExit, Docked(kNearDock)).Click(&TrainUI::ExitTrain).Key("x");
}

}  // namespace

void AddVehiclePanels(const Battle& battle) {
  // Only the tank panel needs the veils, for its sight.
  AddTankPanel(battle.Hud, battle.Veils);
  AddSledPanel(battle.Hud);
  AddTrainPanel(battle.Hud);
}

}  // namespace motti
