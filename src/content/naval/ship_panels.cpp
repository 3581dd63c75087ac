/*
 * Lays out the battle screen's naval controls and ties them to the components that run them.
 * Pieces whose text or visibility changes later are stored in fields of ShipUI, DockUI or
 * GameMainUI, and clicks are bound to those classes' methods. Panels for situations that come and
 * go are built hidden, and nothing here shows them; that is left to the components. AddShipPanels
 * sets the order: a component is added first and then passed to the functions that fill its
 * fields. Captions carry five languages, in the same order throughout.
 */
#include "content/naval/ship_panels.h"

#include "content/player/parts.h"
#include "content/scenes/battle.h"
#include "naval/dock_ui.h"
#include "naval/ship_ui.h"
#include "naval/shipyard.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// A map with a lake shows it.
void AddFleetTally(Piece hud, GameMainUI& ui) {
  const Piece tally = hud.Panel("FleetTally", In(kStatusDock, {130, 30})).Hidden();
  tally.Icon("Fleets", icons::kShip, Sized(24, 24));
  // The counts start empty. Finnish blue goes with the Confederate field and Soviet red with the
  // Union one, the same pairing that AddShipsForSale uses in its names.
  ui.ConfederateShipsLeft =
      tally.Label("ConfederateShipsLeft", {}, At(kMiddleLeft, {52, 30})).Bold().Coloured(kFinnishBlue);
  ui.UnionShipsLeft = tally.Label("UnionShipsLeft", {}, At(kMiddleRight, {52, 30})).Bold().Coloured(kSovietRed);
}

void AddDeckPanels(Piece hud, ShipUI& ui) {
  const Place near = Docked(kNearDock);
  const Piece offers = OffersOnFoot(hud);
  // BoardShip, OperateShip and, at the helm, TowBarge share the key e. They start hidden, and
  // showing two together would leave one press with two takers.
  ui.NearShipUI = offers.Tile("BoardShip", {"Board", "На борт", "Embarcar", "An Bord", "Laivaan"}, icons::kShip, near)
                      .Click(&ShipUI::BoardShip)
                      .Key("e")
                      .Hidden();
  // One click drives two components: ResetTools on GameMainUI is bound ahead of OperateShip on
  // ShipUI. Keep them in that order.
  ui.NearBridgeUI = offers.Tile("OperateShip", {"Helm", "Штурвал", "Timón", "Ruder", "Ruori"}, icons::kWheel, near)
                        .Click(&GameMainUI::ResetTools)
                        .Click(&ShipUI::OperateShip)
                        .Key("e")
                        .Hidden();
  ui.ExitToDeckButton =
      hud.Tile("ExitToDeck", {"To deck", "На палубу", "A cubierta", "An Deck", "Kannelle"}, icons::kDown, near)
          .Click(&ShipUI::ExitToDeckButtonClick)
          .Hidden();
  ui.DisembarkSoldiersButton =
      hud.Tile("DisembarkSoldiers", {"Land men", "Высадка", "Desembarcar", "Anlanden", "Maihin"}, icons::kSquad, near)
          .Click(&ShipUI::DisembarkSoldiers)
          .Hidden();

  const Piece plate = hud.Panel("ShipNearInfoUI", In(kNearDock, {200, kTouch}, -1)).Hidden();
  ui.ShipNearInfoUI = plate;
  ui.ShipNearInfoName = plate.Label("ShipNearInfoName", {}, Band(32, 8)).Bold();
  ui.ShipNearInfoTypeName = plate.Label("ShipNearInfoTypeName", {}, Band(24, 40), kSmallType).Coloured(kFaintInk);
}

void AddShipInfo(Piece hud, ShipUI& ui) {
  const Piece plate = hud.Panel("ShipInfoUI", In(kSquadDock, {330, kTouch}, -100)).Hidden();
  ui.ShipInfoUI = plate;
  // Places a left-aligned text by its offset from the plate's top left corner. The widths are
  // fitted to one another: the name runs from 12 to 168 and the hull points from 174 to 254, just
  // short of the gauge, which begins at 330 - 6 - 68 = 256.
  const auto line = [&](std::string_view name, Vec2 size, Vec2 place, float type) {
    return plate.Label(name, {}, At(kTopLeft, size, place), type, kMiddleLeft);
  };
  ui.ShipName = line("ShipName", {156, 30}, {12, 0}, kBodyType).Bold();
  ui.ShipTypeName = line("ShipTypeName", {230, 22}, {12, 27}, kSmallType).Coloured(kFaintInk);
  ui.ShipHP = line("ShipHP", {80, 30}, {174, 0}, kBodyType).Coloured(kAmber);
  ui.ShipCrew = line("ShipCrew", {100, 26}, {12, 48}, 20);
  plate.Icon("MinesIcon", icons::kMine, At(kTopLeft, {22, 22}, {112, 50}));
  ui.MinesLeft = line("MinesLeft", {40, 26}, {140, 48}, 20);
  // Dial and needle share one place, so their centres coincide and the needle can turn about the
  // middle of the dial. The needle is added second, to lie on top.
  const Place gauge = At(kMiddleRight, {68, 68}, {6, 0});
  plate.Icon("SteamGauge", icons::kDial, gauge);
  ui.SteamGaugeArrow = plate.Icon("SteamGaugeArrow", icons::kNeedle, gauge, kAmber);
}

void AddHelmPanel(Piece hud, ShipUI& ui) {
  const Piece helm = hud.Group("SailingShipUI").Hidden();
  ui.SailingShipUI = helm;
  ui.CannonFireButton = helm.Tile("ShipFire", {"Fire", "Огонь", "Fuego", "Feuer", "Tuli"}, icons::kFire, kTrigger)
                            .Click(&ShipUI::CannonsFire)
                            .FireKeys();
  ui.MineButton = helm.Tile("ShipMine", {"Mine", "Мина", "Mina", "Mine", "Miina"}, icons::kMine, Docked(kWeaponDock, 1))
                      .Click(&ShipUI::TorpedoMine)
                      .Key("g");

  // The slider's value lowers the guns as it grows, so it lies on its side between two captions.
  const Piece elevation = helm.Panel("ShipElevationPanel", In(kWeaponDock, {340, kTouch}, -200));
  elevation.Label("ShipElevationFar", {"Far", "Дальше", "Lejos", "Fern", "Kauas"}, At(kMiddleLeft, {62, 30}, {4, 0}),
                  kSmallType);
  elevation.Label("ShipElevationNear", {"Near", "Ближе", "Cerca", "Nah", "Lähelle"}, At(kMiddleRight, {62, 30}, {4, 0}),
                  kSmallType);
  // The inset of 66 at either end is a caption's width of 62 plus its margin of 4, so the lever
  // fills just the space between them.
  ui.CannonElevationSlider = elevation.Lever("ShipElevation", Inset(66, 0, 66, 0));
  // The starting value is set before the listener is added, so ShipUI gets no change event while
  // its panels are still being built. At 0.75 the lever rests three quarters of the way towards
  // Near.
  ui.CannonElevationSlider->SetNormalised(0.75f);
  ui.CannonElevationSlider->OnChange.Add(Call(&ShipUI::CannonElevationSliderValueChange));

  // The batteries lie in the dock as they do on the ship, port, bow and starboard from left to
  // right, with keys 1 to 3 in the same order. The flagship's orders take up the count at 4.
  helm.Tile("CannonsLeft", {"Port", "Левый", "Babor", "Backbord", "Paapuuri"}, icons::kLeft, Docked(kNearDock, -3))
      .Click(&ShipUI::CannonsLeft)
      .Key("1");
  helm.Tile("CannonsFront", {"Bow", "Нос", "Proa", "Bug", "Keula"}, icons::kUp, Docked(kNearDock, -2))
      .Click(&ShipUI::CannonsFront)
      .Key("2");
  helm.Tile("CannonsRight", {"Starboard", "Правый", "Estribor", "Steuerbord", "Tyyrpuuri"}, icons::kRight,
            Docked(kNearDock, -1))
      .Click(&ShipUI::CannonsRight)
      .Key("3");
  helm.Tile("AnkerDown", {"Anchor", "Якорь", "Ancla", "Anker", "Ankkuri"}, icons::kAnchor, Docked(kNearDock))
      .Click(&ShipUI::AnkerDown)
      .Key("x");
  ui.TowBargeButton =
      helm.Tile("TowBarge", {"Tow", "Буксир", "Remolcar", "Schleppen", "Hinaa"}, icons::kTow, Docked(kNearDock, 1))
          .Click(&ShipUI::TowBarge)
          .Key("e")
          .Accented()
          .Hidden();
  // Casting off uses the same slot as towing, since the one replaces the other. It has a group of
  // its own inside the helm, so it disappears with the helm as well.
  const Piece towing = helm.Group("MortarBargeUI").Hidden();
  ui.MortarBargeUI = towing;
  ui.DetachBargeButton = towing
                             .Tile("DetachBarge", {"Cast off", "Отдать", "Soltar amarras", "Ablegen", "Irrota"},
                                   icons::kTow, Docked(kNearDock, 1))
                             .Click(&ShipUI::DetachBarge);

  // This group hangs from the hud and not from the helm, so hiding SailingShipUI does not hide it;
  // its visibility has to be set separately.
  const Piece escort = hud.Group("FlagshipCommandUI").Hidden();
  ui.FlagshipCommandUI = escort;
  escort.Tile("ShipsFollow", {"Follow", "За мной", "Seguidme", "Folgen", "Seuraa"}, icons::kFollow, Docked(kSquadDock))
      .Click(&ShipUI::ShipsFollow)
      .Key("4");
  escort.Tile("ShipsStay", {"Dismiss", "Отбой", "Despedir", "Entlassen", "Vapauta"}, icons::kHalt, Docked(kSquadDock))
      .Click(&ShipUI::ShipsStay)
      .Key("5");
  escort
      .Tile("ShipsCharge", {"Charge", "В атаку", "A la carga", "Sturm", "Rynnäkkö"}, icons::kCharge, Docked(kSquadDock))
      .Click(&ShipUI::ShipsCharge)
      .Key("6");
}

BuildShipPage AddShipsForSale(Piece menu, Side side) {
  // Object names use the components' words for the sides, so the Finnish page is
  // BuildShipButtonsCSA and its first button BuildIroncladCSA.
  const std::string navy = side == Side::kFinnish ? "CSA" : "Union";
  const Piece page =
      menu.Page("BuildShipButtons" + navy, {"Shipyard", "Верфь", "Astillero", "Werft", "Telakka"}, {800, 400})
          .Hidden()
          .Back(&DockUI::BuildBackButton);
  const auto offer = [&](const char* name, Words kind, const ShipDesign& design, void (DockUI::*buy)()) {
    // The card is 34 taller than its button: the price takes a band of 28 right below the button,
    // and 6 are left over.
    const Piece card = page.Area("Offer", Sized(350, kTouch + 34));
    std::vector<std::string> price;
    // The patterns must keep the language order of the captions, because the wordings are matched
    // by position. A cost of 10 and 5 reads "10 steel, 5 wood" in the first.
    for (const std::string_view pattern : {"{} steel, {} wood", "сталь {}, дерево {}", "{} acero, {} madera",
                                           "{} Stahl, {} Holz", "{} terästä, {} puuta"}) {
      // The pattern is a loop variable and can't be checked at compile time, hence fmt::runtime; a
      // malformed one would throw while the screen is being built.
      price.push_back(fmt::format(fmt::runtime(pattern), design.CostIron, design.CostWood));
    }
    card.Label("Price", {}, Band(28, kTouch), 20).Coloured(kFaintInk).As<Text>().SetWordings(std::move(price));
    return card.Button(name + navy, kind, icons::kShip, Band(kTouch)).Click(buy);
  };
  const Shipyard& yard = Shipyard::Of(side);
  // Braced initialisers are evaluated in the order written, so this is also the order in which the
  // cards are added to the page.
  return {.Page = page,
          .BuildIroncladButton =
              offer("BuildIronclad", {"Ironclad", "Броненосец", "Acorazado", "Panzerschiff", "Panssarilaiva"},
                    yard.Ironclad, &DockUI::BuildIronclad),
          .BuildSteamerGunboatButton =
              offer("BuildSteamerGunboat",
                    {"Steam gunboat", "Канонерка", "Cañonero de vapor", "Dampfkanonenboot", "Höyrytykkivene"},
                    yard.SteamerGunboat, &DockUI::BuildSteamerGunboat),
          .BuildSteamerButton = offer("BuildSteamer", {"Steamer", "Пароход", "Vapor", "Dampfer", "Höyrylaiva"},
                                      yard.Steamer, &DockUI::BuildSteamer),
          .BuildMortarBargeButton =
              offer("BuildMortarBarge",
                    {"Mortar barge", "Миномётная баржа", "Barcaza mortero", "Mörserkahn", "Kranaatinheitinproomu"},
                    yard.MortarBarge, &DockUI::BuildMortarBarge)};
}

// Two tiles appear at a dock, so that sailing past it covers nothing; each opens a page.
void AddDockPanel(Piece hud, DockUI& ui) {
  // The groups are nested so that parts can be hidden separately: the two tiles sit in
  // DockMainButtons, while the pages are its siblings under the menu. Hiding the tiles therefore
  // leaves an open page in view.
  const Piece dock = hud.Group("DockMainUI").Hidden();
  const Piece menu = dock.Group("DockMainMenuUI");
  const Piece choices = menu.Group("DockMainButtons");
  ui.DockMainUI = dock;
  ui.DockMainMenuUI = menu;
  ui.DockMainButtons = choices;
  choices
      .Tile("ResupplyAndRepair", {"Refit", "Ремонт", "Reparar", "Instandsetzen", "Huolla"}, icons::kWrench,
            Docked(kNearDock, 2))
      .Click(&DockUI::ResupplyAndRepair);
  choices
      .Tile("BuildShips", {"Shipyard", "Верфь", "Astillero", "Werft", "Telakka"}, icons::kBuild, Docked(kNearDock, 2))
      .Click(&DockUI::BuildShips);

  const Piece refit = menu.Page("RepairResupplyMenuUI",
                                {"Repair and resupply", "Ремонт и снабжение", "Reparar y abastecer",
                                 "Reparatur und Nachschub", "Korjaus ja täydennys"},
                                {560, 400})
                          .Hidden()
                          .Back(&DockUI::RepairResupplyBackButton);
  ui.RepairResupplyMenuUI = refit;
  const Place wide = Sized(420, kTouch);
  refit
      .Button("RepairShip",
              {"Repair the hull", "Починить корпус", "Reparar el casco", "Rumpf reparieren", "Korjaa runko"},
              icons::kWrench, wide)
      .Click(&DockUI::RepairShip);
  refit
      .Button("ResupplyCoal", {"Take on coal", "Принять уголь", "Cargar carbón", "Kohle laden", "Ota hiiltä"},
              icons::kStone, wide)
      .Click(&DockUI::ResupplyCoal);
  refit
      .Button("ResupplyCannonShells",
              {"Take on shells", "Принять снаряды", "Cargar proyectiles", "Granaten laden", "Ota ammuksia"},
              icons::kShell, wide)
      .Click(&DockUI::ResupplyCannonShells);
  // Both sides' pages are built whichever side is played, so both shipyards are asked for their
  // prices here.
  for (const Side side : kBothSides) ui.BuildShipButtons(side) = AddShipsForSale(menu, side);
}

}  // namespace

void AddShipPanels(const Battle& battle) {
  const Piece panels = battle.Hud.Group("ShipPanels");
  AddFleetTally(panels, battle.Ui);
  // One ShipUI serves the three panels that follow, each filling different fields of it.
  ShipUI& ui = battle.Managers.Add<ShipUI>();
  AddDeckPanels(panels, ui);
  AddShipInfo(panels, ui);
  AddHelmPanel(panels, ui);
  // The dock's panel goes under Pages rather than the Hud, so it does not hang from the ShipPanels
  // group.
  AddDockPanel(battle.Pages, battle.Managers.Add<DockUI>());
}

}  // namespace motti
