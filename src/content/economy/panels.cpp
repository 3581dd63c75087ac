// The hammer's panel, and the panels of bunkers, labourers and overseers.
#include "content/economy/screens.h"
#include "content/scenes/battle.h"
#include "content/sounds/speakers.h"
#include "content/sounds/work.h"
#include "economy/build_manager.h"
#include "economy/build_ui.h"
#include "economy/buildings/bunker_ui.h"
#include "economy/fields/overseer_ui.h"
#include "economy/fields/slave_ui.h"
#include "shell/game_main_ui.h"

namespace motti {

using namespace theme;

namespace {

constexpr Place kNearTile = Docked(kNearDock);

void AddHammerPanel(const Piece& hud, GameMainUI& ui) {
  const Piece hammer = hud.Group("HammerUI").Hidden();
  // The build menus later hang their tiles and readout on this panel, and find it through this
  // reference.
  ui.HammerUI = hammer;
  // One speaker serves all three tools and belongs to the panel, so the handlers below hold a
  // reference to it.
  const Ref<Speaker> hands = AddSpeaker(hammer.Self(), SoundKind::kFlat);
  // Scales the volume that AddSpeaker has set, so a change made there carries over to this one.
  hands->Volume *= 0.6f;
  // Shared by Build and Fence. Dig has a clip of its own.
  const Action knock = [hands] { hands->PlayOnce(&clips::kHammering); };
  // The clicks add up: the first gives the order to BuildUI and the second makes the sound.
  ui.BuildButton = hammer.Tile("Build", {"Build", "Строить", "Construir", "Bauen", "Rakenna"}, icons::kBuild, kTrigger)
                       .Click(&BuildUI::BuildChoice)
                       .Click(knock)
                       .FireKeys();
  // The tiles for the kinds of building stand in the same dock under number 2.
  const Place place = Docked(kWeaponDock, 1);
  hammer.Tile("Dig", {"Dig", "Копать", "Cavar", "Graben", "Kaiva"}, icons::kSpade, place)
      .Click(&BuildUI::DigButtonClick)
      .Click([hands] { hands->PlayOnce(&clips::kAxeChop); });
  hammer.Tile("Fence", {"Fence", "Забор", "Valla", "Zaun", "Aita"}, icons::kFence, place)
      .Click(&BuildManager::BuildFence)
      .Click(knock);
}

void AddBunkerPanel(const Piece& hud) {
  // The Instance must exist, so AddEconomy adds the BunkerUI manager before it makes the panels.
  BunkerUI& ui = *BunkerUI::Instance;
  const Piece panel = hud.Group("BunkerMainUI").Hidden();
  ui.BunkerMainUI = panel;
  const Piece plate = panel.Panel("BunkerPlate", In(kNearDock, {170, kTouch}));
  // Name and strength start empty, and BunkerUI gets both labels to fill in.
  ui.BunkerName = plate.Label("BunkerName", {}, Band(34, 4, 8)).Bold();
  plate.Icon("Strength", icons::kShield, At(kBottom, {24, 24}, {-26, 10}), kAmber);
  ui.BunkerHP = plate.Label("BunkerHP", {}, At(kBottom, {60, 28}, {22, 8}), kBodyType, kMiddleLeft);
  panel.Tile("TroopsLeaveBunker", {"Men out", "Наружу", "Tropas fuera", "Raus", "Miehet ulos"}, icons::kExit, kNearTile)
      .Click(&BunkerUI::TroopsLeaveBunkerCommand);
}

// A man's record: his title and name, and under them up to three figures.
Piece AddRecord(const Piece& panel, Words title) {
  const Piece plate = panel.Panel("Record", In(kNearDock, {330, kTouch}, -1));
  // Title and name share one band at the top of the plate, the title set to the right and the name
  // to the left. Two long texts would run into each other.
  plate.Label("Title", title, Band(34, 4, 12), kSmallType, kMiddleRight).Coloured(kAmber);
  return plate;
}

Piece AddName(const Piece& record) { return record.Label("Name", {}, Band(34, 4, 12), kBodyType, kMiddleLeft).Bold(); }

Piece AddFigure(const Piece& record, std::string_view name, float left) {
  // The figures stand in a row along the bottom edge, and `left` is the distance from the plate's
  // left side. A label is 120 wide, but its text starts at the left.
  return record.Label(name, {}, At(kBottomLeft, {120, 28}, {left, 8}), kSmallType, kMiddleLeft);
}

void AddFieldButtons(const Piece& panel) {
  // The order matters, as a click passes on the place in this list: 1 for cotton, 2 for tobacco, 3
  // for sugar and 4 for yams.
  constexpr Words kCrops[]{{"Cotton", "Хлопок", "Algodón", "Baumwolle", "Puuvilla"},
                           {"Tobacco", "Табак", "Tabaco", "Tabak", "Tupakka"},
                           {"Sugar", "Сахар", "Azúcar", "Zucker", "Sokeri"},
                           {"Yams", "Ямс", "Ñame", "Jams", "Jamssi"}};
  int number = 0;
  for (const Words& crop : kCrops) {
    // The tile is named after the English word, as in "PlantCotton", so a new wording in English
    // also renames the tile.
    panel.Tile(fmt::format("Plant{}", crop.English), crop, icons::kCrop, Docked(kNearDock, 2))
        .Click(&GameMainUI::BuildFieldButtonClick, ++number);
  }
}

void AddLabourerPanel(const Piece& hud, GameMainUI& ui) {
  const Piece panel = hud.Group("SlaveUI").Hidden();
  ui.SlaveUI = panel;
  const Piece record = AddRecord(panel, {"Labourer", "Рабочий", "Peón", "Arbeiter", "Työmies"});
  // This component sits on the panel itself, unlike BunkerUI, which is one of the managers. It
  // gets the labels that it is to fill.
  auto& labels = panel->Add<SlaveUI>();
  labels.SlaveName = AddName(record);
  labels.EstValueAmount = AddFigure(record, "Value", 12);
  labels.Loyalty = AddFigure(record, "Loyalty", 132);
  labels.Energy = AddFigure(record, "Energy", 226);

  // The two orders have a group of their own, so that they can be hidden while the record stays.
  const Piece orders = panel.Group("FollowUI");
  ui.FollowUI = orders;
  orders.Tile("LabourerFollow", {"Come", "За мной", "Venid", "Mir nach", "Tänne"}, icons::kFollow, kNearTile)
      .Click(&GameMainUI::FollowButtonClick);
  orders.Tile("StayWork", {"Work", "Работать", "Trabajar", "Arbeiten", "Työskentele"}, icons::kSpade, kNearTile)
      .Click(&GameMainUI::StayWorkButtonClick);
  // The crops hang on the panel and not on the group of orders, so hiding that group leaves them
  // in view.
  AddFieldButtons(panel);
}

void AddOverseerPanel(const Piece& hud, GameMainUI& ui) {
  const Piece panel = hud.Group("OverseerUI").Hidden();
  ui.OverseerUI = panel;
  const Piece record = AddRecord(panel, {"Overseer", "Бригадир", "Capataz", "Aufseher", "Työnjohtaja"});
  auto& labels = panel->Add<OverseerUI>();
  labels.Name = AddName(record);
  labels.EstValueAmount = AddFigure(record, "Value", 12);
  labels.Loyalty = AddFigure(record, "Loyalty", 132);

  // The overseer's tiles come in two groups that use the same dock. The first is in view at the
  // start, and the levels of discipline wait hidden.
  const Piece main = panel.Group("OverseerMainUI");
  ui.OverseerMainUI = main;
  main.Tile("Discipline", {"Discipline", "Порядок", "Disciplina", "Disziplin", "Kuri"}, icons::kTalk, kNearTile)
      .Click(&GameMainUI::OverseerCoersionButtonClick);

  const Piece levels = panel.Group("OverseerCoercionUI").Hidden();
  ui.OverseerCoercionUI = levels;
  // The three levels run one command with the numbers 1 to 3, from mild to harsh.
  levels.Tile("Mild", {"Mild", "Мягко", "Suave", "Mild", "Lievä"}, icons::kFood, kNearTile)
      .Click(&GameMainUI::OverseerCoercionButtonClick, 1);
  levels.Tile("Firm", {"Firm", "Строго", "Firme", "Streng", "Tiukka"}, icons::kEye, kNearTile)
      .Click(&GameMainUI::OverseerCoercionButtonClick, 2);
  levels.Tile("Harsh", {"Harsh", "Сурово", "Duro", "Hart", "Ankara"}, icons::kFist, kNearTile)
      .Click(&GameMainUI::OverseerCoercionButtonClick, 3);
}

}  // namespace

void AddEconomyPanels(const Battle& battle) {
  // This button hangs on the HUD itself, so it does not depend on whether the hammer's panel is
  // shown.
  battle.Ui.ResourceButton = battle.Hud
                                 .Tile("Resources", {"Stocks", "Ресурсы", "Existencias", "Vorräte", "Varastot"},
                                       icons::kCrate, Docked(kMenuDock, 20))
                                 .Click(&GameMainUI::ResourceButtonClick);
  AddHammerPanel(battle.Hud, battle.Ui);
  AddBunkerPanel(battle.Hud);
  AddLabourerPanel(battle.Hud, battle.Ui);
  AddOverseerPanel(battle.Hud, battle.Ui);
}

}  // namespace motti
