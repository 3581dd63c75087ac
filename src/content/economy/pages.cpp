// The build menus, the build table and the page of stocks.
#include "content/buildings/design.h"
#include "content/economy/build_menus.h"
#include "content/economy/screens.h"
#include "content/scenes/battle.h"
#include "economy/build_manager.h"
#include "economy/build_manager_defense.h"
#include "economy/build_manager_ger.h"
#include "economy/build_manager_rus.h"
#include "economy/build_ui.h"
#include "shell/game_main_ui.h"
#include "shell/game_manager.h"

namespace motti {

using namespace theme;

namespace {

constexpr Vec2 kPageSize{1060, 700};

// In each language, such as "20 wood, 5 oil".
std::vector<std::string> WordingsOf(const Price& price) {
  // Pointers to members let one loop read all six stocks. The order of this table is the order in
  // the text.
  constexpr std::pair<float Price::*, Words> kStocks[]{
      {&Price::Iron, {"steel", "стали", "acero", "Stahl", "terästä"}},
      {&Price::Wood, {"wood", "дерева", "madera", "Holz", "puuta"}},
      {&Price::Stone, {"stone", "камня", "piedra", "Stein", "kiveä"}},
      {&Price::Oil, {"oil", "нефти", "petróleo", "Öl", "öljyä"}},
      {&Price::Cotton, {"cloth", "ткани", "tela", "Stoff", "kangasta"}},
      {&Price::Meat, {"meat", "мяса", "carne", "Fleisch", "lihaa"}}};
  // One text for each language, in the order of AllWordings, so that the same index serves both.
  std::vector<std::string> wordings(kLanguageCount);
  for (const auto& [stock, name] : kStocks) {
    // A stock that costs nothing is not named. With 20 wood and 5 oil, four of the six are passed
    // over.
    if (price.*stock == 0) continue;
    const auto names = AllWordings(name);
    for (int language = 0; language < kLanguageCount; ++language) {
      std::string& wording = wordings[language];
      // The comma goes in front of every stock but the first that is named, which finds its text
      // still empty.
      wording += fmt::format("{}{} {}", wording.empty() ? "" : ", ", price.*stock, names[language]);
    }
  }
  // A stock is added in all languages or in none, so the first text being empty means that all
  // are. The words for a free item must keep the order of the languages.
  if (wordings.front().empty()) return {"free", "даром", "gratis", "frei", "ilmainen"};
  return wordings;
}

// A picture over a name and a price. Choosing it also writes both on the hammer's panel.
Piece AddCard(const Piece& page, std::string_view name, Place size, const Buildable& what, const Price& price,
              Ref<Text> choice) {
  const Piece card = page.Button(name, what.Name, size);
  const Piece caption = *card->FindChild("Caption");
  // The button's own caption is moved down to make room. On a card 134 high the picture ends near
  // 72, the name runs from 67 to 99 and the price starts near 96, before the margins are taken
  // off. The bands overlap a little, so change them together.
  caption.As<Widget>().Place = Span({0, 0.5f}, {1, 0.74f}, 2);
  caption.As<Text>().Size = 20;
  // An entry without a Look must have an Icon, which is used unchecked.
  if (what.Look) {
    card.Figure("Picture", what.Look->LookOf(false), Span(kTopLeft, {1, 0.54f}, 3));
  } else {
    card.Icon("Picture", *what.Icon, Span(kTopLeft, {1, 0.54f}, 10));
  }
  const std::vector<std::string> cost = WordingsOf(price);
  card.Label("Price", {}, Span({0, 0.72f}, kBottomRight, 3), 17).Bold().Coloured(kAmber).As<Text>().SetWordings(cost);

  const auto names = AllWordings(what.Name);
  // Name and cost are joined beforehand in each language, such as "name: 20 wood, 5 oil", so that
  // a click just has to hand over the finished list.
  std::vector<std::string> chosen;
  for (int language = 0; language < kLanguageCount; ++language) {
    chosen.push_back(fmt::format("{}: {}", names[language], cost[language]));
  }
  // The list is copied into the handler, because it must outlive this function. The caller adds a
  // second handler to the returned card, the one that picks what to build.
  return card.Click([choice, chosen] { choice->SetWordings(chosen); });
}

// Pages start hidden, and their back button goes through BuildUI, not straight to hiding the page.
Piece AddBuildPage(const Piece& parent, std::string_view name, Words title) {
  return parent.Page(name, title, kPageSize).Hidden().Back(&BuildUI::BuildBackButtonClick);
}

// Its buttons are named `prefix` and the entry's number.
template <class Builder>
void AddEntries(const Piece& page, std::string_view prefix, std::span<const MenuEntry> menu, Ref<Text> choice) {
  // The builder must be stocked by now. On an empty one HasEntry would find nothing to make cards
  // for.
  const Builder& builder = *Builder::Instance;
  for (int number = 1; number <= std::ssize(menu); ++number) {
    // A number that the builder lacks leaves no card, yet the others keep their own numbers, which
    // SetBuildPrefab needs. Numbers start at 1 and the menu at 0, so entry 3 is menu[2].
    if (!builder.HasEntry(number)) continue;
    // The price is asked of the builder and not read from the menu, so that the card shows what
    // the builder holds.
    AddCard(page, fmt::format("{}{}", prefix, number), Sized(158, 134), menu[number - 1].What, builder.PriceOf(number),
            choice)
        .Click([number] { Builder::Instance->SetBuildPrefab(number); });
  }
}

void AddTableButtons(const Piece& page, Ref<Text> choice) {
  for (int button = 1; button <= kBuildTableSize; ++button) {
    // A button's place on the page and a number in the build table are two different things, and
    // BuildNumberOf leads from the first to the second. The picture goes by the button, the price
    // by the row, and the click passes on the button.
    const BuildRow& row = BuildRowOf(BuildNumberOf(button));
    const Piece card = AddCard(page, fmt::format("Table{}", button), Sized(117, 134), BuildTableButtons()[button - 1],
                               row.PriceFor(PlayerSide(), *BuildManager::Instance), choice)
                           .Click(&BuildUI::BuildButtonClick, button);
    const bool available = row.Builds() && BuildRowOf(button).TemplateFor(PlayerSide(), *BuildManager::Instance);
    if (!available && button != kDigNumber) card.Disabled()->FindChild("Price")->Hide();
  }
}

void AddMenuPages(const Piece& pages, GameMainUI& ui) {
  // HammerUI is filled by AddHammerPanel, so the panels must be made before these pages.
  const Piece hammer = *ui.HammerUI;
  // All the menus share this one line of text, which therefore shows the card chosen last. As a
  // part of the hammer's panel it is hidden along with it.
  const Ref<Text> choice = hammer.Readout("BuildChoice",
                                          {"Choose what to build", "Выберите, что строить", "Elige qué construir",
                                           "Wähle, was du baust", "Valitse rakennettava"},
                                          In(kStatusDock, {380, 32}));
  BuildUI& menus = *BuildUI::Instance;

  // The build table is the second page of the defence menu.
  const Piece defence_menu = pages.Group("BuildDefenseUI").Hidden();
  menus.BuildDefenseUI = defence_menu;
  const Piece defences = AddBuildPage(defence_menu, "DefencesPage",
                                      {"Defences and buildings", "Укрепления и постройки", "Defensas y edificios",
                                       "Stellungen und Bauten", "Linnoitteet ja rakennukset"});
  AddEntries<BuildManagerDefense>(defences, "Defence", DefenceMenu(), choice);
  const Piece table =
      AddBuildPage(defence_menu, "WorkshopPage",
                   {"Field workshop", "Полевая мастерская", "Taller de campaña", "Feldwerkstatt", "Kenttäkorjaamo"});
  AddTableButtons(table, choice);

  const Words units{"Guns and vehicles", "Орудия и техника", "Cañones y vehículos", "Geschütze und Fahrzeuge",
                    "Tykit ja ajoneuvot"};
  // The pages of both sides are made whichever side the player is on. BuildUI gets one reference
  // for each.
  const Piece finnish = AddBuildPage(pages, "BuildGERUI", units);
  menus.BuildGERUI = finnish;
  AddEntries<BuildManagerGER>(finnish, "Unit", UnitMenu(Side::kFinnish), choice);
  const Piece soviet = AddBuildPage(pages, "BuildRUSUI", units);
  menus.BuildRUSUI = soviet;
  AddEntries<BuildManagerRUS>(soviet, "Unit", UnitMenu(Side::kSoviet), choice);

  const Piece kinds = hammer.Group("BuildUI");
  ui.BuildUI = kinds;
  const Place place = Docked(kWeaponDock, 2);
  // This tile and the Workshop tile run the same command on BuildUI. What sets them apart is Shows
  // and Hides, with which each brings up its own page and puts away the other's. A third page in
  // the group would have to be hidden by both.
  ui.BuildTypeTButton =
      kinds.Tile("Defences", {"Defences", "Постройки", "Defensas", "Stellungen", "Linnoitteet"}, icons::kBunker, place)
          .Shows(defences)
          .Hides(table)
          .Click(&BuildUI::BuildDefenseTypeButtonClick);
  // The pages of units stand outside the defence group, so this tile neither shows nor hides
  // anything itself and leaves that to BuildUI.
  kinds.Tile("Units", {"Units", "Техника", "Unidades", "Einheiten", "Yksiköt"}, icons::kTank, place)
      .Click(&BuildUI::BuildUnitsTypeButtonClick);
  kinds.Tile("Workshop", {"Workshop", "Мастерская", "Taller", "Werkstatt", "Korjaamo"}, icons::kWrench, place)
      .Shows(table)
      .Hides(defences)
      .Click(&BuildUI::BuildDefenseTypeButtonClick);
}

void AddResourcesPage(const Piece& pages, GameMainUI& ui) {
  const Piece page = pages.Page("ResourcesUI", {"Resources", "Ресурсы", "Recursos", "Vorräte", "Varastot"}, {560, 470})
                         .Hidden()
                         .BackHides();
  ui.ResourcesUI = page;
  const Piece sheet = page.Paper("Stocks", Sized(500, 330));
  // The sheet starts blank, and GameMainUI gets the text to write the stocks into.
  ui.ResourcesText = sheet.Typed("ResourcesText", {}, Inset(48, 32, 32, 24), 34);
}

}  // namespace

void AddEconomyPages(const Battle& battle) {
  AddMenuPages(battle.Pages, battle.Ui);
  AddResourcesPage(battle.Pages, battle.Ui);
}

}  // namespace motti
