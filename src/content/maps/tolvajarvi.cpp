// Tolvajarvi: wooded ridges round an open lake. The harbours and the ridge road on the south shore are one sector, and
// the lake with the north shore, where marines land, is another.
#include "campaign/mission_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/sectors.h"
#include "content/buildings/buildings.h"
#include "content/campaign/strongholds.h"
#include "content/maps/fixed_map.h"
#include "content/maps/landscape.h"
#include "content/maps/tolvajarvi_lake.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

using namespace tolvajarvi;

constexpr int kStartSector = 6;
constexpr int kLandingShore = sectors::kSandbox;  // marines land in no other sector
constexpr float kMapSize = 2000;
constexpr float kHarbourMouth = kSouthShore + 130;

// A Finnish stronghold and its Soviet mirror image.
struct Position {
  const char* FinnishName;
  const char* SovietName;
  int Sector;
  Vec2 Western;
};

// Marines land near the first Finnish one of the north shore.
constexpr Position kPositions[] = {
    {"Hirvasharju", "Kivisalmi", sectors::kTolvajarvi, {-115, kSouthShore - 105}},
    {"Tolvajarvi Village", "Ristisalmi", sectors::kTolvajarvi, {-345, kSouthShore - 95}},
    {"Kokkari", "Aglajarvi Road", sectors::kTolvajarvi, {-200, kSouthShore - 320}},
    {"Kotisaari", "Hirvasvaara", kLandingShore, {-125, kNorthShore + 110}},
    {"Myllyniemi", "Honkavaara", kLandingShore, {-370, kNorthShore + 130}},
    {"Taivaljarvi Farm", "Varolampi", kLandingShore, {-210, kNorthShore + 330}},
};

// Long gravel ridges run beside the lake, and hills close the country in.
float HeightAt(Vec2 place) {
  const float inland = Inland(place);
  if (inland < 0) return ShoreProfile(inland);
  const float crest = 215 + 45 * Swell(place, 330);
  const float ridge = 15 * std::exp(-Squared((inland - crest) / 55));
  const float hills = glm::smoothstep(330.0f, 640.0f, inland) * (48 + 34 * Swell(place, 260));
  const float knolls = glm::smoothstep(15.0f, 110.0f, inland) * (3 + 3.5f * Swell(place, 110));
  return ShoreProfile(inland) + ridge + hills + knolls;
}

float ForestAt(Vec2 place) {
  return glm::smoothstep(8.0f, 50.0f, Inland(place)) * Clamp(0.45f + 1.3f * Swell(place, 170), 0.04f, 1);
}

Landscape Country() {
  Landscape land{
      .Size = kMapSize, .Centre = kLakeCentre, .Height = HeightAt, .Forest = ForestAt, .TreeAttempts = 42000};
  for (const Side side : kBothSides) {
    const auto at = [side](int position) { return OnSideOf(side, kPositions[position].Western); };
    for (const Position& position : kPositions) land.Clearings.push_back({OnSideOf(side, position.Western), 55});
    land.Tracks.push_back({{{0, at(0).y + 20}, at(0), at(1), Harbour(side) + Vec2{0, -40}, Harbour(side)}});
    land.Tracks.push_back({{at(0), at(2), at(1)}, 4});
    land.Tracks.push_back({{{0, at(3).y}, at(3), at(4), at(5), at(3)}, 4});
  }
  return land;
}

void AddPosition(const Terrain& ground, const Position& position, Side side) {
  const Vec2 place = OnSideOf(side, position.Western);
  Object& site = NewObject("Stronghold", GroundAt(ground, place));
  RegisterStronghold(MakeStronghold(site, side), position.Sector,
                     BySide(side, position.FinnishName, position.SovietName));
  AddHospitalBed(side, position.Sector, GroundAt(ground, place + OnSideOf(side, {-30, 0})));
}

}  // namespace

void BuildTolvajarvi() {
  BeginBattle();
  const MissionVariant forces{.Fin = {.Soldiers = 70}, .RUS = {.Soldiers = 70}, .CommanderName = "Lake Flotilla"};
  SetEveryMission({.Region = "Tolvajarvi",
                   .Date = "December 1939",
                   .Briefing = "Hold the ridge road, and sweep the enemy's flotilla from the lake.",
                   .AsFinnish = forces,
                   .AsSoviet = forces});
  AddSector(sectors::kTolvajarvi, {0, kHarbourMouth - kMapSize}, Vec2(2 * kMapSize));
  AddSector(kLandingShore, {0, kHarbourMouth + kMapSize + 8}, Vec2(2 * kMapSize));
  const Terrain& ground = AddLandscape(Country());
  AddLake();
  for (const Side side : kBothSides) {
    for (const Position& position : kPositions) AddPosition(ground, position, side);
    SetStart(side, kStartSector, GroundAt(ground, Harbour(side) + Vec2{0, -30}), 0);
  }
}

}  // namespace motti
