/*
 * Lays out the squad's, the formation's and the flag's orders as tiles in one dock on the battle
 * screen. AddSquadPanels makes three hidden groups, stores them in GameMainUI and lets one
 * function fill each. The tiles call GameMainUI methods when clicked, and those whose state the
 * game changes later are stored in its fields. Captions are given in English, Russian, Spanish,
 * German and Finnish, in that order.
 */
#include "content/infantry/squad_panels.h"

#include "content/scenes/battle.h"
#include "shell/game_main_ui.h"

namespace motti {
namespace {

using namespace theme;

// The dock fills a column at a time: the squad's orders, then the formation's, then the flag's.
Piece Order(Piece panel, int place, std::string_view name, Words caption, const Picture& icon) {
  // The place counts on through all three groups, 1 to 7, 8 and 9, then 10, so a new order in one
  // group shifts the numbers of those after it.
  return panel.Tile(name, caption, icon, Docked(kSquadDock, place));
}

void AddSquadOrders(Piece squad, GameMainUI& ui) {
  ui.FollowButton =
      Order(squad, 1, "SquadFollow", {"Follow", "За мной", "Seguidme", "Folgen", "Seuraa"}, icons::kFollow)
          .Click(&GameMainUI::SoldiersNearFollowButtonClick)
          .Key("1");
  // Stay and Charge start disabled and Follow does not, so at first a squad can only be called up
  // or sent to cut wood.
  ui.StayButton = Order(squad, 2, "SquadStay", {"Stay", "Стоять", "Quietos", "Bleibt", "Odota"}, icons::kHalt)
                      .Click(&GameMainUI::SoldiersStayButtonClick)
                      .Key("2")
                      .Disabled();
  ui.ChargeButton =
      Order(squad, 3, "SquadCharge", {"Charge", "В атаку", "A la carga", "Sturm", "Rynnäkkö"}, icons::kCharge)
          .Click(&GameMainUI::SoldiersChargeForward)
          .Key("3")
          .Disabled();
  // This tile is not kept in the UI, so nothing there can disable it by reference, and it has no
  // key.
  Order(squad, 4, "CutWood", {"Cut wood", "Рубить", "Talar", "Holz hacken", "Hakkaa"}, icons::kAxe)
      .Click(&GameMainUI::SoldiersCutTrees);

  // The group has to exist before the Formations tile, which opens and closes it.
  const Piece drill = squad.Group("Drill").Hidden();
  ui.CommandFormationButton =
      Order(squad, 5, "Formations", {"Formation", "Строй", "Formación", "Formation", "Muodostelma"}, icons::kSquad)
          .Toggles(drill)
          .Disabled();
  // Form up and Fall in share place 6 and the same handler. Both start hidden, and whoever shows
  // one must keep the other hidden. A click also closes the drill group.
  ui.FormationCreateButton =
      Order(drill, 6, "FormUp", {"Form up", "Стройся", "Formar", "Aufstellen", "Järjesty"}, icons::kPlus)
          .Click(&GameMainUI::Formation)
          .Hides(drill)
          .Hidden();
  ui.FormationButton = Order(drill, 6, "FallIn", {"Fall in", "В строй", "A formar", "Antreten", "Riviin"}, icons::kPlus)
                           .Click(&GameMainUI::Formation)
                           .Hides(drill)
                           .Hidden();
  // The number after the handler is passed to it, so one method serves both formations.
  Order(drill, 7, "Formation1", {"First", "Первый", "Primero", "Erster", "Ensimmäinen"}, icons::kPin)
      .Click(&GameMainUI::FormationClick, 1);
  Order(drill, 7, "Formation2", {"Second", "Второй", "Segundo", "Zweiter", "Toinen"}, icons::kPin)
      .Click(&GameMainUI::FormationClick, 2);
}

void AddFormationOrders(Piece formation, GameMainUI& ui) {
  const Piece orders = formation.Group("FormationCommandUI").Hidden();
  ui.FormationCommandUI = orders;
  ui.FormationColumnButton =
      Order(orders, 8, "Column", {"Column", "Колонна", "Columna", "Kolonne", "Jono"}, icons::kColumn)
          .Click(&GameMainUI::FormationColumn);
  // Line shares place 8 with Column and starts hidden, so the two are meant to be shown in turn.
  ui.FormationLineButton = Order(orders, 8, "Line", {"Line", "Шеренга", "Línea", "Linie", "Rivi"}, icons::kLine)
                               .Click(&GameMainUI::FormationLine)
                               .Hidden();
  Order(orders, 9, "BreakRanks", {"Fall out", "Разойдись", "Rompan filas", "Wegtreten", "Hajaannu"}, icons::kDisperse)
      .Click(&GameMainUI::BreakFormation);
}

void AddFlagOrders(Piece flag, GameMainUI& ui) {
  const Piece call =
      Order(flag, 10, "CavalryCall", {"Cavalry", "Конница", "Caballería", "Kavallerie", "Ratsuväki"}, icons::kHorse)
          .Click(&GameMainUI::CavalryCall);
  ui.CavalryCallButton = call;
  for (const Side side : kBothSides) {
    const Picture& colours = *BySide(side, &icons::kFinnishFlag, &icons::kSovietFlag);
    // Both flags lie on the same spot and start hidden; the side decides which field holds which.
    ui.FlagBearerFlag(side) = flag.Icon("Colours", colours, At(kTopLeft, {48, 32}, {350, 16})).Hidden();
  }
}

}  // namespace

void AddSquadPanels(const Battle& battle) {
  GameMainUI& ui = battle.Ui;
  ui.SoldierUI = battle.Hud.Group("SoldierUI").Hidden();
  ui.FormationUI = battle.Hud.Group("FormationUI").Hidden();
  ui.FlagBearerUI = battle.Hud.Group("FlagBearerUI").Hidden();
  // The groups are reached through the UI's fields, so those must be filled first.
  AddSquadOrders(*ui.SoldierUI, ui);
  AddFormationOrders(*ui.FormationUI, ui);
  AddFlagOrders(*ui.FlagBearerUI, ui);
}

}  // namespace motti
