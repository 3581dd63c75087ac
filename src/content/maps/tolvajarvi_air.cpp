// The air war over Tolvajarvi: two airfields two kilometres apart, and between them a chain of frozen lakes, where
// the armies sit under their anti-aircraft guns. Both air forces make for the village.
#include "campaign/mission_manager.h"
#include "campaign/sector_manager.h"
#include "common/sectors.h"
#include "content/aircraft/airfields.h"
#include "content/aircraft/airplanes.h"
#include "content/artillery/guns.h"
#include "content/maps/fixed_map.h"
#include "content/maps/layouts.h"
#include "content/maps/wayside.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/terrain/ground.h"
#include "content/vehicles/land_vehicles.h"
#include "terrain/terrain_sandbox_4k_master.h"
#include "terrain/terrain_sandbox_gen_1k.h"

namespace motti {
namespace {

using namespace templates;

constexpr int kStartSector = 7;
constexpr float kMapSize = 3200;
constexpr float kIceLevel = 2;
constexpr float kAirfieldLevel = 9;
constexpr Vec2 kRunwayReach{70, 300};

// Three to a side. The player on foot begins at the first, and the last guards the airfield.
const std::array<Position, 6> kPositions{{
    {"Tolvajarvi Village", Side::kFinnish, {-30, 130}, layouts::Village},
    {"Kotisaari", Side::kFinnish, {270, 190}, layouts::Redoubt},
    {"Vartsila Airfield", Side::kFinnish, {-385, 1130}, layouts::Depot},
    {"Hirvasharju", Side::kSoviet, {20, -110}, layouts::Redoubt},
    {"Gravel Pits", Side::kSoviet, {-290, -200}, layouts::Bivouac},
    {"Aglajarvi Airfield", Side::kSoviet, {385, -1130}, layouts::Depot},
}};

Vec2 AirfieldOf(Side side) { return BySide(side, Vec2{-280, 900}, Vec2{280, -900}); }

// 1 on a runway, and 0 well away from both. The approaches are longer than the verges.
float Runway(Vec2 place) {
  const Vec2 beyond = glm::abs(place - AirfieldOf(SideOf(place.y < 0))) - kRunwayReach;
  return 1 - glm::smoothstep(0.0f, 110.0f, glm::length(glm::max(beyond, 0.0f) * Vec2{1, 0.35f}));
}

// Long ridges from north to south, with lakes in the troughs. All of it stays well under a patrol's height.
float HeightAt(Vec2 place) {
  float inhabited = 0;
  for (const Position& position : kPositions) {
    inhabited = std::max(inhabited, 1 - glm::smoothstep(90.0f, 260.0f, glm::distance(place, position.Centre)));
  }
  const float ridges = 6 + 26 * Swell(place * Vec2{1, 0.45f}, 260) + 3 * Swell(place, 90);
  // Away from the positions the land is the ridges alone, without the swell that it would blend in.
  const float settled = inhabited == 0 ? ridges : Lerp(ridges, 7 + 2 * Swell(place, 120), inhabited);
  const float land = settled + 30 * Outskirts(place, kMapSize, 300);
  return Lerp(std::max(land, kIceLevel), kAirfieldLevel, Runway(place));
}

float IceAt(Vec2 place) { return 1 - glm::smoothstep(0.0f, 0.6f, HeightAt(place) - kIceLevel); }

float ForestAt(Vec2 place) {
  if (Runway(place) > 0.4f || HeightAt(place) < kIceLevel + 1) return 0;
  const float battlefield = 1 - glm::smoothstep(200.0f, 420.0f, glm::length(place));
  return Clamp(0.7f + Swell(place, 170) - battlefield, 0.02f, 1);
}

Landscape Country() {
  Landscape land{
      .Size = kMapSize, .Cells = 1024, .Height = HeightAt, .Forest = ForestAt, .Ice = IceAt, .TreeAttempts = 130000};
  for (const Position& position : kPositions) land.Clearings.push_back({position.Centre, layouts::kRadius + 20});
  return land;
}

// Bare fells all round the map, which only a pilot sees. They are the tiles of one field: two of its rows lie to the
// south and the north, and two of its columns to the west and the east.
void AddFells() {
  constexpr int kTiles = 4;
  constexpr int kTileCells = 256;
  constexpr float kTileWidth = 1000;
  constexpr float kEdge = kMapSize / 2 - 20;
  Object& field = NewObject("Master");
  Terrain& master = field.Add<Terrain>(TerrainLayout{.Size = {kTiles * kTileWidth, kTerrainHeight, kTiles * kTileWidth},
                                                     .HeightResolution = kTiles * kTileCells + 1,
                                                     .StartHeight = (kTerrainDepth + kIceLevel) / kTerrainHeight});
  field.Add<TerrainSandbox4kMaster>().TerrainMain = master;

  Object& fells = NewObject("Fells");
  fells.Hide();
  SectorManager::Instance->GenericTerrainFolder = fells;
  const auto add_tile = [&](Vec2 corner, int column, int row) {
    Terrain& tile = AddTerrain("Fell", corner,
                               {.Size = {kTileWidth, kTerrainHeight, kTileWidth}, .HeightResolution = kTileCells + 1});
    tile.Self().SetParent(fells);
    auto& generator = tile.Self().Add<TerrainSandboxGen1k>();
    generator.TerrainMain = tile;
    generator.TerrainMaster4k = master;
    generator.HeightMapRes = kTileCells;
    generator.TerrainCoordX = column * kTileCells;
    generator.TerrainCoordY = row * kTileCells;
  };
  for (int along = 0; along < kTiles; ++along) {
    const float start = (static_cast<float>(along) - kTiles / 2.0f) * kTileWidth;
    add_tile({start, -kEdge - kTileWidth}, along, 1);
    add_tile({start, kEdge}, along, 2);
    add_tile({-kEdge - kTileWidth, start}, 1, along);
    add_tile({kEdge, start}, 2, along);
  }
}

void AddAirForce(Post runway) {
  runway.Centre = AirfieldOf(runway.Army);
  Airfield airfield(runway, kPositions[0].Centre);
  if (runway.Army == Side::kFinnish) {
    airfield.AddFlight({&kFokkerXXI, &kFokkerXXI, &kFokkerXXI, &kFokkerXXI, &kTupolevSB2FIN, &kTupolevSB2FIN});
    airfield.AddSpares({&kFokkerXXI, &kTupolevSB2FIN, &kFokkerXXI, &kFokkerXXI});
  } else {
    airfield.AddFlight({&kI16, &kI15, &kI16, &kSturmovikIL2, &kTupolevSB2RUS, &kTupolevSB2RUS});
    airfield.AddSpares({&kI16, &kTupolevSB2RUS, &kSturmovikIL2, &kI15});
  }
}

}  // namespace

void BuildTolvajarviAir() {
  BeginBattle();
  const auto orders = [](std::string briefing, std::string general) {
    return MissionVariant{{.Soldiers = 40}, {.Soldiers = 40}, std::move(briefing), std::move(general)};
  };
  SetEveryMission(
      {.Region = theme::Chosen({"Tolvajarvi", "Толваярви", "Tolvajärvi", "Tolvajärvi", "Tolvajärvi"}),
       .Date = theme::Chosen({"December 1939", "декабрь 1939", "diciembre de 1939", "Dezember 1939", "joulukuu 1939"}),
       .SandboxTerrainHills = 2,
       .AsFinnish = orders(theme::Chosen({"Clear the sky over the village, then strike their positions.",
                                          "Очистите небо над деревней, затем ударьте по их позициям.",
                                          "Limpiad el cielo sobre la aldea y luego atacad sus posiciones.",
                                          "Säubert den Himmel über dem Dorf, dann greift ihre Stellungen an.",
                                          "Puhdistakaa taivas kylän yltä ja iskekää sitten heidän asemiinsa."}),
                           "Aarne Kotkas"),
       .AsSoviet = orders(
           theme::Chosen({"Drive off their fighters, and bomb the village.",
                          "Отгоните их истребители и разбомбите деревню.", "Ahuyentad sus cazas y bombardead la aldea.",
                          "Vertreibt ihre Jäger und bombardiert das Dorf.",
                          "Ajakaa heidän hävittäjänsä pois ja pommittakaa kylä."}),
           "Pavel Sokolin")});
  AddSector(sectors::kAirWar, {0, 0}, Vec2(4 * kMapSize));
  AddBattleArea({0, 0}, Vec2(kMapSize - 100), true);
  const Post front{.Sector = sectors::kAirWar, .Ground = AddLandscape(Country())};
  AddFells();

  std::vector<Post> posts;
  for (const Position& position : kPositions) {
    const Post& post = posts.emplace_back(Occupy(front, position));
    post.Gun(post.Own(kBofors40mmAA, kM1931_76mmAA), {58, -22});
    post.Put(kSearchlight, {52, -36});
  }
  for (const Side side : kBothSides) {
    const Post& base = posts[BySide(side, 0, 3)];
    base.Headquarters(kStartSector, {-4, -26});
    layouts::Picket(base.At({0, 74}));
    base.Vehicle(base.Own(kFlakPanzerIV, kT26RUS), {-62, -10});
    base.Vehicle(base.Own(kTruckFIN, kTruckRUS), {-62, -30});
    AddAirForce(base);
  }
}

}  // namespace motti
