/*
 * Lays out the sandbox page in three columns: the forces of each side, then the land and the
 * button that starts the battle. Tables of rows are turned into steppers whose two ends call
 * SandboxMenuControl, and each stepper's text is handed to that control to be written. The page
 * keeps no counts or levels itself: greyed ends and translated words are worked out from the
 * control and GameManager when asked.
 */
#include "content/sandbox/sandbox_page.h"

#include "content/menu/menu.h"
#include "content/screens/live.h"
#include "sandbox/sandbox_menu_control.h"
#include "shell/game_manager.h"

namespace motti {
namespace {

using namespace theme;
using Force = SandboxMenuControl::Force;
using Feature = SandboxMenuControl::Feature;

constexpr Place kStepper = Sized(326, kTouch);

// Ties a value of the control's enum to an object name and a caption. The rows appear on the page
// in the order of their table.
template <class Kind>
struct Row {
  Kind What;
  std::string_view Name;
  Words Caption;
};

constexpr Row<Force> kForces[] = {
    {Force::kSoldiers, "Soldiers", {"Soldiers", "Солдаты", "Soldados", "Soldaten", "Sotilaat"}},
    {Force::kArtillery, "Artillery", {"Artillery", "Артиллерия", "Artillería", "Artillerie", "Tykistö"}},
    {Force::kTanks, "Tanks", {"Tanks", "Танки", "Tanques", "Panzer", "Panssarit"}},
    {Force::kVehicles, "Vehicles", {"Vehicles", "Машины", "Vehículos", "Fahrzeuge", "Ajoneuvot"}},
    {Force::kAirplanes, "Airplanes", {"Airplanes", "Самолёты", "Aviones", "Flugzeuge", "Lentokoneet"}},
};

constexpr Row<Feature> kFeatures[] = {
    {Feature::kWater, "Water", {"Water", "Вода", "Agua", "Wasser", "Vesistöt"}},
    {Feature::kHills, "Hills", {"Hills", "Холмы", "Colinas", "Hügel", "Mäet"}},
    {Feature::kTrees, "Trees", {"Trees", "Лес", "Árboles", "Bäume", "Metsä"}},
};

// A column under its heading, and a line that says what its fields choose.
Piece AddColumn(const Piece& page, int index, Words heading, Colour colour, Words about) {
  // The 3.0f keeps the division from being done in whole numbers. Column 1 runs from 0.33 to 0.67;
  // with a plain 3 it would run from 0 to 0.
  const Piece column = page.Column(Span({index / 3.0f, 0}, {(index + 1) / 3.0f, 1}), kTop, 12);
  column.Heading(heading, Sized(326, 44)).Coloured(colour);
  column.Label("About", about, Sized(326, 24), kSmallType).Coloured(kFaintInk);
  return column;
}

void AddForces(const Piece& column, SandboxMenuControl& menu, Side side) {
  for (const auto& [force, name, caption] : kForces) {
    // The object's name is the row's name plus the side, such as SoldiersFin or SoldiersRUS, so
    // the two columns do not repeat a name.
    const Piece stepper = column.Stepper(fmt::format("{}{}", name, side == Side::kFinnish ? "Fin" : "RUS"), caption,
                                         Call(menu, &SandboxMenuControl::ForceDown, side, force),
                                         Call(menu, &SandboxMenuControl::ForceUp, side, force), kStepper);
    stepper.As<Text>().SetText("0");
    menu.ForceDisplay(side, force) = stepper;
    // An end is grey when a step that way would leave the count as it is, so the limits stay in
    // ForceStepped alone. The captures are copies because the condition is used after this
    // function has returned.
    GreyEnds(stepper, [side, force = force](int step) {
      return SandboxMenuControl::ForceStepped(side, force, step) != SandboxMenuControl::CountOf(side, force);
    });
  }
}

void AddTerrain(const Piece& column, SandboxMenuControl& menu) {
  const Piece type = column.Stepper("Weather", {"Ground", "Погода", "Terreno", "Gelände", "Maasto"},
                                    Call(menu, &SandboxMenuControl::WeatherDown),
                                    Call(menu, &SandboxMenuControl::WeatherUp), kStepper);
  // The text to begin with. It matches the second entry of the Echo list below, which is terrain
  // type 2.
  SetWords(type.As<Text>(), {"Plains", "Обычный", "Llanura", "Steppe", "Aro"});
  menu.WeatherDisplay = type;
  GreyEnds(type, [](int step) {
    return SandboxMenuControl::WeatherStepped(step) != static_cast<int>(GameManager::Instance->SandboxTerrainType);
  });
  // The types count from 1 and the list from 0, hence the -1: type 1 gives the snow words, 3 the
  // meadow ones. Elsewhere takes Spanish, German and Finnish, so a new type needs an entry here in
  // its right place.
  Echo(type, [] { return static_cast<int>(GameManager::Instance->SandboxTerrainType) - 1; },
       {Elsewhere("Nieve", "Schnee", "Lumi"), Elsewhere("Llanura", "Steppe", "Aro"),
        Elsewhere("Pradera", "Grasland", "Niitty")});
  for (const auto& [feature, name, caption] : kFeatures) {
    const Piece stepper = column.Stepper(name, caption, Call(menu, &SandboxMenuControl::TerrainDown, feature),
                                         Call(menu, &SandboxMenuControl::TerrainUp, feature), kStepper);
    SetWords(stepper.As<Text>(), {"Normal", "Обычный", "Normal", "Normal", "Tavallinen"});
    menu.TerrainDisplay(feature) = stepper;
    GreyEnds(stepper, [feature = feature](int step) {
      return SandboxMenuControl::TerrainStepped(feature, step) != SandboxMenuControl::LevelOf(feature);
    });
    // The level is rounded to pick one of five entries, 0 to 4. Level 2 is Normal, the same word
    // that the stepper starts with.
    Echo(stepper, [feature = feature] { return RoundToInt(SandboxMenuControl::LevelOf(feature)); },
         {Elsewhere("Escaso", "Selten", "Tuskin"), Elsewhere("Poco", "Wenig", "Vähän"),
          Elsewhere("Normal", "Normal", "Tavallinen"), Elsewhere("Mucho", "Viel", "Paljon"),
          Elsewhere("Extremo", "Extrem", "Valtavasti")});
  }
}

}  // namespace

// Both actions are moved into their buttons, so neither can be used again further down. The page
// comes back hidden, and showing it is up to the caller.
Piece AddSandboxPage(const Piece& screen, Action play, Action back) {
  const Words title{"Sandbox battle", "Свой бой", "Batalla libre", "Freies Gefecht", "Vapaa taistelu"};
  const Piece page = screen.Page("SandboxMenu", title, {1060, 670}).Unstacked().Hidden().Back(std::move(back));
  SandboxMenuControl& menu = page->Add<SandboxMenuControl>();
  for (const Side side : kBothSides) {
    const Words about =
        side == Side::kFinnish
            ? Words{"What the Finns begin with", "С чем начинают финны", "Con qué empiezan los finlandeses",
                    "Womit die Finnen beginnen", "Millä suomalaiset aloittavat"}
            : Words{"What the Soviets begin with", "С чем начинают советские", "Con qué empiezan los soviéticos",
                    "Womit die Sowjets beginnen", "Millä neuvostojoukot aloittavat"};
    // The comparison gives 0 for the Finns and 1 for the Soviets, so each side keeps its column
    // whatever the order of kBothSides. The terrain takes column 2.
    AddForces(AddColumn(page, side == Side::kSoviet, NameOf(side), ColourOf(side), about), menu, side);
  }
  const Piece field = AddColumn(page, 2, {"Battlefield", "Поле боя", "Campo", "Schlachtfeld", "Taistelukenttä"}, kInk,
                                {"The land you fight on", "Местность боя", "El terreno de la batalla",
                                 "Das Gelände der Schlacht", "Taistelun maasto"});
  AddTerrain(field, menu);
  // Added after the terrain's steppers, so it comes below them in the third column.
  field
      .Button("SandboxPlay", {"To battle", "В бой", "A la batalla", "Ins Gefecht", "Taisteluun"}, icons::kPlay,
              kStepper)
      .Accented()
      .Click(std::move(play));
  return page;
}

}  // namespace motti
