// Suomussalmi: the Raate road winds from west to east through deep forest. A Soviet column has stalled on it and dug
// in at four places, and Finnish ski troops close in from the woods and the frozen lakes on either hand.
#include "campaign/mission_manager.h"
#include "common/sectors.h"
#include "content/artillery/guns.h"
#include "content/buildings/buildings.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/specialists.h"
#include "content/maps/fixed_map.h"
#include "content/maps/layouts.h"
#include "content/maps/scenery.h"
#include "content/maps/wayside.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/vehicles/land_vehicles.h"
#include "economy/build_manager.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

using namespace templates;

constexpr int kStartSector = 5;
constexpr float kMapSize = 1800;
constexpr float kIceLevel = 6;
// At the east end of either lake.
constexpr Vec2 kNorthernIce{-290, 260};
// Both points lie well inside their ellipse in Ice, at about 0.61 of the way to its edge here and
// 0.53 for the northern one, so an airstrip starts on level ice.
constexpr Vec2 kSouthernIce{260, -400};

// The road is a function of x alone and never doubles back, so any place can look up the road due
// north or south of it. It strays at most 55 + 18 = 73 m from y = 0.
Vec2 OnRoad(float east) { return {east, 55 * std::sin(east / 190) + 18 * std::sin(east / 83 + 1)}; }

Track Road(float from, float to) {
  Track road{.Width = 10, .Worn = 0.38f};
  // Points stand 30 m apart and a remainder shorter than that is dropped. From -900 to 900 gives
  // 61 points, both ends included.
  for (float east = from; east <= to; east += 30) road.Points.push_back(OnRoad(east));
  return road;
}

// Its frame faces along the road, to the west, where the column was going.
Position Motti(std::string_view name, float east, void (*layout)(const Post&)) {
  // A chord of 60 m across the place evens out the bends. Where the road runs level the way is
  // {-60, 0}, and atan2 with x first gives -90, which is west.
  const Vec2 way = OnRoad(east - 30) - OnRoad(east + 30);
  return {name, Side::kSoviet, OnRoad(east), layout, glm::degrees(std::atan2(way.x, way.y))};
}

// The player begins at the first of his side.
std::vector<Position> Positions() {
  // Each side's positions must stay together, since BuildSuomussalmi knows a side's first one by
  // the change of holder. The Finnish camps south of the road are given heading 0 to face it; the
  // others take 180 by default.
  return {
      Motti("Haukila", -110, layouts::Bivouac),
      Motti("Tyynela", 130, layouts::Redoubt),
      Motti("Kuomasjoki", -350, layouts::Redoubt),
      Motti("Likoharju", 370, layouts::Village),
      {"Sanginlampi", Side::kFinnish, {-130, 200}, layouts::Bivouac},
      {"Vuokkijarvi", Side::kFinnish, {110, -190}, layouts::Bivouac, 0},
      {"Eskola", Side::kFinnish, {300, 260}, layouts::Sawmill},
      {"Makela", Side::kFinnish, {-300, -260}, layouts::Farm, 0},
  };
}

// 1 on the ice of a lake, and 0 from a stone's throw inland.
float Ice(Vec2 place) {
  const float ragged = 0.3f * Swell(place, 120);
  // Distance is measured in radii of each ellipse, so 1 is its edge, and the nearer lake counts.
  // With no swell, a place 135 m north of the southern lake's centre has 135 / 120 = 1.125, midway
  // between 0.9 and 1.35, which gives 0.5.
  const float nearest = std::min(glm::length((place - Vec2{60, -400}) / Vec2{330, 120}),
                                 glm::length((place - Vec2{-370, 260}) / Vec2{150, 105}));
  return 1 - glm::smoothstep(0.9f, 1.35f, nearest + ragged);
}

float HeightAt(Vec2 place) {
  // Measured north to south, not square to the road. Within 10 m the finer swells are cancelled,
  // so that the road stays smooth, and from 170 m they count in full. With all swells at 0 and
  // away from the outskirts, the land is 11 m high on the road and 16 far from it.
  const float off_road = glm::smoothstep(10.0f, 170.0f, std::abs(place.y - OnRoad(place.x).y));
  const float land = 11 + 3 * Swell(place, 300) + off_road * (5 + 8 * Swell(place, 170) + 1.5f * Swell(place, 45)) +
                     Outskirts(place, kMapSize, 380) * (20 + 30 * off_road);
  // Last, so that full ice is exactly level whatever the land beneath would be.
  return Lerp(land, kIceLevel, Ice(place));
}

// No tree stands on the ice proper, but the wood reaches down over the sloping shore. Elsewhere
// the density never falls below 0.25.
float ForestAt(Vec2 place) { return Ice(place) > 0.75f ? 0 : Clamp(0.85f + Swell(place, 90), 0.25f, 1); }

// The wind has swept it bare in streaks.
float BareIce(Vec2 place) {
  const float ice = glm::smoothstep(0.85f, 1.0f, Ice(place));
  // Shrinking x to 0.3 stretches the pattern east to west by more than three times, which makes
  // streaks of the patches.
  return ice == 0 ? 0 : ice * Clamp01(0.7f + 0.7f * Swell(place * Vec2{0.3f, 1}, 22));
}

Landscape Country() {
  Landscape land{.Size = kMapSize,
                 .Cells = 1024,
                 .Height = HeightAt,
                 .Forest = ForestAt,
                 .Ice = BareIce,
                 .TreeAttempts = 72000,
                 .BirchShare = 0.05f};
  // Must stay the first track: BuildSuomussalmi hangs the telegraph along Tracks[0].
  land.Tracks.push_back(Road(-kMapSize / 2, kMapSize / 2));
  for (const Position& position : Positions()) {
    land.Clearings.push_back({position.Centre, layouts::kRadius - 6});
    // A ski track, to where it ambushes the road.
    if (position.Holder == Side::kFinnish) land.Tracks.push_back({{position.Centre, OnRoad(position.Centre.x)}, 0.5f});
  }
  return land;
}

// Nose to tail between the mottis, and left by their crews.
void AddStalledColumn(Post column) {
  constexpr std::array kOrderOfMarch{&kT26RUS, &kTruckRUS, &kFieldKitchen, &kTruckRUS, &kBM10, &kStores, &kTruckRUS};
  column.Army = Side::kSoviet;
  // Runs on over all three stretches, so the order of march carries on after a gap instead of
  // starting again.
  int count = 0;
  // Each stretch fits between two mottis with 60 m to spare at both ends: the first runs from -290
  // to -170, between Kuomasjoki at -350 and Haukila at -110.
  for (const float head : {-290.0f, -50.0f, 190.0f}) {
    Walk(Road(head, head + 120), 12, [&](Vec2 place, float heading) {
      const Template& kind = *kOrderOfMarch.at(count++ % kOrderOfMarch.size());
      column.Centre = place;
      // The walk goes east, and the column was bound for the west.
      column.Heading = heading + 180;
      const float slewed = 30 * Swell(place, 7);
      // Compared by address, as these two are set down as objects and the rest are parked as
      // vehicles.
      if (&kind == &kFieldKitchen || &kind == &kStores) {
        column.Put(kind, {3, 0}, slewed);
      } else {
        column.Park(kind, {2.5f, 0}, slewed);
      }
    });
  }
}

void AddSkiPatrol(const Post& camp) {
  // Far out in front of the camp, towards the road: at Sanginlampi, which looks south from y =
  // 200, 105 m ahead is y = 95.
  camp.Men(kSkiSoldierSMGFinnish, 3, {0, 105});
  camp.Men(kSkiSoldierFinnish, 2, {0, 98});
  camp.Man(kSkiSniperFinnish, {0, 85});
  camp.Gun(kSkiMaximMG, {6, 36});
}

// What brought the Finns here.
void AddTransport(const Post& camp) {
  // BuildManager::Instance must be set by now, and so must the three templates taken from it.
  const BuildManager& registry = *BuildManager::Instance;
  camp.Put(*registry.Sled, {12, -32});
  camp.Put(*registry.ReindeerTransport, {6, -40}, 30);
  camp.Row(*registry.Reindeer, 3, {-38, 14}, {-30, 22}, 60);
  camp.Park(kAerosaniNKL6FIN, {20, -38}, 20);
}

}  // namespace

void BuildSuomussalmi() {
  BeginBattle();
  // The numbers are 56 Finns and 68 Soviets whichever side the player takes; only the texts
  // differ.
  const auto orders = [](std::string briefing, std::string general) {
    return MissionVariant{{.Soldiers = 56}, {.Soldiers = 68}, std::move(briefing), std::move(general)};
  };
  // Texts come in the order English, Russian, Spanish, German, Finnish, and each list must keep
  // it.
  SetEveryMission(
      {.Region = theme::Chosen({"Suomussalmi", "Суомуссалми", "Suomussalmi", "Suomussalmi", "Suomussalmi"}),
       .Date = theme::Chosen({"January 1940", "январь 1940", "enero de 1940", "Januar 1940", "tammikuu 1940"}),
       .AsFinnish = orders(theme::Chosen({"Cut the column into mottis, and take them one by one.",
                                          "Рассеките колонну на мотти и берите их по одному.",
                                          "Partid la columna en mottis y tomadlos uno a uno.",
                                          "Zerschneidet die Kolonne in Mottis und nehmt sie einzeln.",
                                          "Pilkkokaa kolonna motteihin ja tuhotkaa ne yksi kerrallaan."}),
                           "Aarne Korpela"),
       .AsSoviet = orders(theme::Chosen({"Hold the road, and drive the skiers from their camps.",
                                         "Удержите дорогу и выбейте лыжников из их лагерей.",
                                         "Mantened el camino y echad a los esquiadores de sus campamentos.",
                                         "Haltet die Straße und vertreibt die Skiläufer aus ihren Lagern.",
                                         "Pitäkää tie ja ajakaa hiihtäjät leireistään."}),
                          "Pyotr Lesnikov")});
  AddSector(sectors::kRaateRoad, {0, 0}, Vec2(4 * kMapSize));
  // Leaves a margin of 50 m inside each edge of the map.
  AddBattleArea({0, 0}, Vec2(kMapSize - 100));
  const Landscape land = Country();
  // What every post shares. Occupy and AddStalledColumn work on copies, so one position leaves
  // nothing behind for the next.
  const Post front{.Sector = sectors::kRaateRoad, .Ground = AddLandscape(land)};
  AddTelegraph(*front.Ground, land, land.Tracks[0]);
  StrewBoulders(*front.Ground, land, 220);
  AddStalledColumn(front);
  SwitchOnRandomSpawning();

  Side last = Side::kNone;
  for (const Position& position : Positions()) {
    const Post post = Occupy(front, position);
    // True when the holder changes: at Haukila, from kNone to the Soviets, and at Sanginlampi,
    // from the Soviets to the Finns. A side split in two in the table would get a second
    // headquarters and airstrip.
    const bool first = std::exchange(last, post.Army) != post.Army;
    if (first) post.Headquarters(kStartSector, {-4, -26});
    // Moved keeps the army and the stronghold but sets the heading outright, to the west for both
    // sides.
    if (first) layouts::Airstrip(post.Moved(BySide(post.Army, kNorthernIce, kSouthernIce), 270));
    if (post.Army == Side::kFinnish) {
      AddSkiPatrol(post);
      if (first) AddTransport(post);
      if (first) post.Gun(kMortar, {14, 22});
    } else {
      // The post came back from Occupy with its stronghold, so this vehicle is tied to it.
      post.Vehicle(first ? kT26RUS : kBM10, {4, 36});
      post.Gun(first ? kHeavyHowitzer203mm : kMaximMG, {-9, 14}, first ? 90 : -90);
    }
  }
}

}  // namespace motti
