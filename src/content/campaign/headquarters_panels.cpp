// The panels of strongholds and camps, the letters from headquarters, and the transfer to another front.
#include "campaign/camp_ui.h"
#include "campaign/officers_quarter_ui.h"
#include "campaign/orders_manager.h"
#include "campaign/orders_ui.h"
#include "campaign/stronghold_ui.h"
#include "campaign/transfer_menu_ui.h"
#include "common/sectors.h"
#include "content/campaign/fronts.h"
#include "content/campaign/panels.h"
#include "content/scenes/battle.h"
#include "content/screens/shown_while.h"
#include "infantry/soldier_manager.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// Shared by the attack and garrison tiles of the fort and the recruits tile of the camp, so a
// change here moves all three.
constexpr Place kNear = Docked(kNearDock, 20);

// A place's name, and beside it the number of men there.
std::pair<Ref<Text>, Ref<Text>> AddNamePlate(const Piece& panel) {
  // The plate is 300 wide and the insets divide it at 180: the name runs from 14 to 300 - 120 =
  // 180, the number of men from 180 to 300 - 14 = 286. Shifting one edge alone makes them overlap
  // or leaves a gap.
  const Piece plate = panel.Panel("NamePlate", In(kStatusDock, {300, 32}));
  return {plate.Label("Name", {}, Inset(14, 0, 120, 0), 21, kMiddleLeft).Bold(),
          plate.Label("Men", {}, Inset(180, 0, 14, 0), kSmallType, kMiddleRight).Coloured(kFaintInk)};
}

void AddFortPanel(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  const Piece fort = battle.Hud.Group("FortUI").Hidden();
  ui.FortUI = fort;
  StrongholdUI& plate = fort->Add<StrongholdUI>();
  // The pair comes as name, then number of men. Both are references to Text, so swapping the two
  // would still compile and put the number where the name belongs.
  std::tie(plate.StrongholdName, plate.SoldierCount) = AddNamePlate(fort);
  ui.SetArmyTargetButton =
      fort.Tile("SetArmyTarget",
                {"All attack", "Все в атаку", "Todos al ataque", "Alle angreifen", "Kaikki hyökkäykseen"},
                icons::kTarget, kNear)
          .Click(&GameMainUI::SetArmyTarget);
  // The lambda asks FortManageUI itself whether it is shown, so the tile needs no flag of its own
  // that could fall out of step. It reads that reference when it is called, and the reference is
  // set further down.
  ToggleTile(fort, "Garrison", {"Garrison", "Гарнизон", "Guarnición", "Besatzung", "Varuskunta"}, kClose, icons::kFort,
             kNear, [] { return GameMainUI::Instance->FortManageUI->IsShown(); })
      .Click(&GameMainUI::FortButtonClick);

  const Piece orders = fort.Group("FortManageUI").Hidden();
  ui.FortManageUI = orders;
  constexpr Place kChoice = Docked(kChoiceDock);
  orders.Tile("Reinforce", {"Reinforce", "Резервы", "Reforzar", "Verstärken", "Vahvista"}, icons::kSquad, kChoice)
      .Click(&GameMainUI::RequestReinforcementsToStronghold);
  orders
      .Tile("ManDefenses", {"To posts", "По местам", "A sus puestos", "Auf Posten", "Asemiin"}, icons::kShield, kChoice)
      .Click(&GameMainUI::ManDefenses);
  orders.Tile("FortStandGround", {"Hold", "Стоять", "Alto", "Halten", "Pysy"}, icons::kHalt, kChoice)
      .Click(&GameMainUI::FortStandGround);
}

void AddCampPanel(const Battle& battle) {
  const Piece camp = battle.Hud.Group("CampUI").Hidden();
  battle.Ui.CampUI = camp;
  CampUI& plate = camp->Add<CampUI>();
  std::tie(plate.CampName, plate.SoldierCount) = AddNamePlate(camp);
  battle.Ui.CampManageUI =
      camp.Tile("Recruits", {"Recruits", "Новобранцы", "Reclutas", "Rekruten", "Alokkaat"}, icons::kSquad, kNear)
          .Click(&SoldierManager::NewRecuitsAtCamp);
}

// Whoever can see far can call the guns.
void AddFireSupport(const Battle& battle) {
  // BinocularsUI is dereferenced at once, so the panel of the binoculars has to exist before
  // AddStrongholdPanels runs. Both tiles are added to it.
  const Piece glasses = *battle.Ui.BinocularsUI;
  glasses
      .Tile("MarkTarget", {"Mark", "Цель", "Marcar", "Markieren", "Merkitse"}, icons::kTarget, Docked(kWeaponDock, 5))
      .Click(&GameMainUI::MarkTarget);
  battle.Ui.OfficerBarrageButton = glasses
                                       .Tile("Barrage", {"Barrage", "Артналёт", "Barrera", "Sperrfeuer", "Keskitys"},
                                             icons::kBarrage, Docked(kWeaponDock, 6))
                                       .Click(&GameMainUI::RequestMorterBarrage);
}

// A sheet of paper that the same action opens and puts away.
Piece AddSheet(const Battle& battle, std::string_view name, void (GameMainUI::*toggle)(), Ref<Object>& shown) {
  // The caller's reference takes the whole desk, dark backdrop and close button included, while
  // the returned sheet is just the paper to write on. Hiding the sheet alone would leave the
  // blocking backdrop over the game.
  const Piece desk = battle.Pages.Block(name, kBlack.WithAlpha(0.35f)).Blocking().Hidden();
  shown = desk;
  const Piece sheet = desk.Paper("Sheet", At(kCentre, {600, 460}, {0, -40}));
  // The sheet's name becomes part of the button's, so Letter gives CloseLetter and DailyReport
  // gives CloseDailyReport. The button and the escape key call the same toggle as the icon in the
  // HUD.
  desk.Button(fmt::format("Close{}", name), {"Understood", "Понял", "Entendido", "Verstanden", "Selvä"}, icons::kTick,
              At(kCentre, {280, kTouch}, {0, 245}))
      .Accented()
      .Click(toggle)
      .Key("escape");
  return sheet;
}

void AddLetter(const Battle& battle, OrdersUI& letter) {
  GameMainUI& ui = battle.Ui;
  const Piece icon =
      battle.Hud
          .Tile("Orders", {"Orders", "Приказ", "Órdenes", "Befehle", "Käskyt"}, icons::kOrders, Docked(kMenuDock, 20))
          .Click(&GameMainUI::OrderButtonClick)
          .Key("o")
          .Accented()
          .Hidden();
  ui.OrdersUI = icon;
  letter.OrderIcon = icon;

  const Piece sheet = AddSheet(battle, "Letter", &GameMainUI::OrderButtonClick, ui.OrdersOpenUI);
  letter.OrderLocationText = sheet.Typed("Place", {}, Band(30, 36, 44), 19);
  letter.OrderDateText = sheet.Typed("Date", {}, Band(30, 64, 44), 19);
  sheet.Block("Rule", kPaperInk, Band(2, 100, 44));
  // Bands are given as height, distance from the top and side margin: the order fills 130 to 340
  // of the sheet's 460. The rank and the name are measured from the bottom, and the rank starts at
  // 460 - 66 - 30 = 364, clear of a full order.
  letter.OrderMainText = sheet.Typed("Order", {}, Band(210, 130, 44), 25);
  letter.RankOfOfficerText = sheet.Typed("Rank", {}, At(kBottomRight, {250, 30}, {44, 66}));
  letter.OfficerNameText = sheet.Typed("Name", {}, At(kBottomRight, {250, 30}, {44, 36}));
}

void AddReport(const Battle& battle, OrdersManager& orders) {
  GameMainUI& ui = battle.Ui;
  const Piece holder = battle.Hud.Group("ReportsUI").Hidden();
  ui.ReportsUI = holder;
  const Piece icon =
      holder.Tile("Report", {"Report", "Сводка", "Parte", "Bericht", "Raportti"}, icons::kReport, Docked(kMenuDock, 21))
          .Click(&GameMainUI::ReportButtonClick);
  ui.ReportButton = icon;
  // FromOrdersUI must be set by now, which is why AddOrders assigns it before calling this.
  orders.FromOrdersUI->CasualtyReportIcon = icon;

  const Piece sheet = AddSheet(battle, "DailyReport", &GameMainUI::ReportButtonClick, ui.ReportsOpenUI);
  sheet.Typed("Head", {"DAILY REPORT", "СВОДКА ЗА СУТКИ", "PARTE DIARIO", "TAGESBERICHT", "PÄIVÄRAPORTTI"},
              Band(40, 40, 44), 28);
  sheet.Block("Rule", kPaperInk, Band(2, 86, 44));
  // The Confederate text is the Finnish one and the Union text the Soviet one. Three bands of 70
  // start at 112, 196 and 280, steps of 84, which leaves 14 between them.
  orders.ConfederateReportText = sheet.Typed("FinnishLosses", {}, Band(70, 112, 44));
  orders.UnionReportText = sheet.Typed("SovietLosses", {}, Band(70, 196, 44));
  ui.DailyResourceProductionText = sheet.Typed("Production", {}, Band(70, 280, 44));
  orders.ReportSignaureText = sheet.Typed("Name", {}, At(kBottomRight, {250, 30}, {44, 36}));
}

void AddTransferMenu(const Battle& battle, TransferMenuUI::Menu& menu) {
  const Piece page = battle.Pages
                         .Page("TransferMenu",
                               {"Transfer to another front", "Перевод на другой фронт", "Traslado a otro frente",
                                "Versetzung an eine andere Front", "Siirto toiselle rintamalle"},
                               {760, 600})
                         .Unstacked()
                         .Hidden()
                         .BackHides();
  menu.MainUI = page;
  // The pictures go in by the order of Fronts(), so the first one added is start sector 1. All lie
  // in the same band and none is hidden here, so whoever holds the list has to choose the one in
  // view.
  for (const Front& front : Fronts()) {
    const Piece picture = page.Area("Picture", Band(270));
    picture.Icon("Emblem", *front.Emblem, At(kTop, {170, 170}, {0, 10}), kAmber);
    picture.Label("About", front.About, Band(70, 195, 20));
    menu.SectorSelectTex.Add(picture);
  }
  const Piece stepper = page.Stepper("Front", {"Front", "Фронт", "Frente", "Front", "Rintama"},
                                     Call(&TransferMenuUI::StartSectorDownClick),
                                     Call(&TransferMenuUI::StartSectorUpClick), At(kTop, {460, kTouch}, {0, 290}));
  menu.StartSectorDisplay = stepper;
  menu.StartSectorDisplay->SetText("Honkaniemi");  // the one front that he can come from but not go to
  // The arrows are looked up by names built from the stepper's own, Front, so renaming the stepper
  // means changing both lookups as well.
  menu.StartSectorDownButton = stepper->FindChild("FrontDown");
  menu.StartSectorUpButton = stepper->FindChild("FrontUp");
  page.Button("GoToFront", {"Go to the front!", "Иди на передовую!", "¡Al frente!", "An die Front!", "Rintamalle!"},
              icons::kPlay, At(kBottom, {320, kTouch}))
      .Accented()
      .Click(&TransferMenuUI::PlayButtonClick);
}

}  // namespace

void AddStrongholdPanels(const Battle& battle) {
  AddFortPanel(battle);
  AddCampPanel(battle);
  AddFireSupport(battle);
}

void AddOrders(const Battle& battle) {
  OrdersManager& orders = battle.Managers.Add<OrdersManager>();
  // Assigned before the two calls because both dereference it: AddLetter fills its icon and texts,
  // and AddReport hands it the report icon.
  orders.FromOrdersUI = battle.Managers.Add<OrdersUI>();
  AddLetter(battle, *orders.FromOrdersUI);
  AddReport(battle, orders);
}

void AddTransferMenus(const Battle& battle) {
  battle.Managers.Add<OfficersQuarterUI>().OfficersQuarterMainUI =
      battle.Hud
          .Tile("Transfer", {"Transfer", "Перевод", "Traslado", "Versetzung", "Siirto"}, icons::kTent,
                Docked(kNearDock))
          .Click(&OfficersQuarterUI::TransferButtonClick)
          .Key("e")
          .Hidden();
  TransferMenuUI& menus = battle.Managers.Add<TransferMenuUI>();
  for (const Side side : kBothSides) {
    AddTransferMenu(battle, menus.MenuOf(side));
    // One hidden notice for each side and sector, the last sector included, since
    // TransferToSectorUI is looked up by both. The loop counts in whole numbers, so the sector
    // constants between the two ends must be consecutive.
    for (int sector = sectors::kMuolajarvi; sector <= sectors::kNaykkijarvi; ++sector) {
      const Words notice{"You are transferred to another sector.", "Вы переведены в другой сектор.",
                         "Te trasladan a otro sector.", "Du wirst in einen anderen Abschnitt versetzt.",
                         "Sinut siirretään toiselle lohkolle."};
      battle.Ui.TransferToSectorUI(side, sector) =
          battle.Notices.Label("TransferNotice", notice, Sized(700, 60), kHeadingType).Hidden();
    }
  }
}

}  // namespace motti
