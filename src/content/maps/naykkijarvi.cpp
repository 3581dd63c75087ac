// Naykkijarvi: open fields between a railway and a lake, where the tanks of both armies meet. The Finns hold the
// station to the north, and the Soviets come up from the farms in the south.
#include "campaign/mission_manager.h"
#include "common/sectors.h"
#include "content/artillery/guns.h"
#include "content/buildings/buildings.h"
#include "content/maps/fixed_map.h"
#include "content/maps/layouts.h"
#include "content/maps/scenery.h"
#include "content/maps/wayside.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/terrain/ground.h"
#include "content/vehicles/land_vehicles.h"
#include "content/vehicles/railway.h"
#include "terrain/terrain_crater_manager.h"
#include "terrain/terrain_sandbox_gen.h"

namespace motti {
namespace {

using namespace templates;

constexpr int kStartSector = 8;
constexpr float kMapSize = 1600;
constexpr Vec2 kStation{-60, 215};
// 178 m north. The station looks south with its platform 34 m ahead, at 181, so the line passes 3
// m beyond it.
constexpr float kRailwayNorth = kStation.y - 37;  // it passes in front of the station

// The player begins at the first of his side.
const std::array<Position, 6> kPositions{{
    {"Honkaniemi Station", Side::kFinnish, kStation, layouts::Station},
    {"Lakeside Redoubt", Side::kFinnish, {190, 120}, layouts::Redoubt},
    {"Honkaniemi", Side::kFinnish, {-280, 300}, layouts::Village},
    {"Pienpero Farm", Side::kSoviet, {10, -190}, layouts::Farm},
    {"Tank Park", Side::kSoviet, {-230, -130}, layouts::Redoubt},
    {"Kamara Depot", Side::kSoviet, {230, -270}, layouts::Depot},
}};
constexpr std::array<Vec2, 5> kHomesteads{{{-130, 30}, {110, -30}, {-400, 40}, {-120, -330}, {90, 340}}};

Vec2 CampOf(Side side) { return BySide(side, Vec2{-40, 430}, Vec2{40, -420}); }

// A mown strip runs west from each camp, for a pilot's fighter.
Track StripOf(Side side) {
  // The first point is the eastern end, and BuildNaykkijarvi parks the fighter there, facing west
  // down the 400 m. Being a track, the strip is kept clear of trees but is not levelled.
  const Vec2 threshold{-110, CampOf(side).y};
  return {{threshold, threshold - Vec2{400, 0}}, 40, 0.15f};
}

// Metres west of the lake's shore.
float Inland(Vec2 place) { return 400 + 70 * Swell({0, place.y}, 260) + Squared(place.y / 48) - place.x; }

float HeightAt(Vec2 place) {
  // The fields lie between about 1 and 9 m, and the railway's belt is drawn to a plain 5 m, fully
  // within 60 m of the line.
  const float fields = 5 + 3 * Swell(place, 240) + 0.9f * Swell(place, 70);
  const float hills = WeighedSwell(Outskirts(place, kMapSize, 300), place, 200, 30, 14);
  const float by_railway = 1 - glm::smoothstep(60.0f, 150.0f, std::abs(place.y - kRailwayNorth));
  // The shore depends on the northing alone: near 400 m east in the middle of the map, give or
  // take 70, and 100 m further east at 480 m north or south.
  const float inland = Inland(place);
  const float land = Lerp(fields, 5.0f, by_railway) + hills * glm::smoothstep(100.0f, 500.0f, inland);
  // The bed lies at -4 m from 70 m offshore. At the shore itself the blend is half done, so land
  // of 5 m comes down to 0.5 m there.
  return Lerp(-4.0f, land, glm::smoothstep(-70.0f, 70.0f, inland));
}

// Nothing but a few copses stands in the tanks' way.
float ForestAt(Vec2 place) {
  // The swell makes the edge ragged: the woods begin between about 340 and 520 m from the centre.
  // Those that fall in the lake do no harm, as Plant refuses such low ground.
  const float beyond_fields = glm::smoothstep(430.0f, 560.0f, glm::length(place) + 90 * Swell(place, 150));
  return std::max(beyond_fields * 0.8f, Swell(place, 75) > 0.56f ? 0.7f : 0);
}

float SoilAt(Vec2 place) { return glm::length(place) < 440 && Inland(place) > 50 ? Ploughland(place) : 0; }

Landscape Country() {
  // CoverCells is left out and so takes the value of Cells, 1024, which gives one cover cell for
  // each height cell.
  Landscape land{.Size = kMapSize,
                 .Cells = 1024,
                 .Height = HeightAt,
                 .Forest = ForestAt,
                 .Soil = SoilAt,
                 .TreeAttempts = 30000,
                 .BirchShare = 0.45f};
  for (const Position& position : kPositions) land.Clearings.push_back({position.Centre, layouts::kRadius});
  for (const Side side : kBothSides) land.Clearings.push_back({CampOf(side), 35});
  for (const Vec2& homestead : kHomesteads) land.Clearings.push_back({homestead, 20, 25});
  const auto at = [](int position) { return kPositions.at(position).Centre; };
  // The road from the southern to the northern edge must stay first, because the telegraph follows
  // Tracks[0]. The numbers given to at are indices into kPositions, so reordering the positions
  // reroutes the tracks.
  land.Tracks = {
      {{{60, -800}, CampOf(Side::kSoviet), at(3), {-10, 0}, {-60, 120}, at(0), CampOf(Side::kFinnish), {-90, 800}}, 7},
      {{at(2), {-170, 290}, {-55, 280}}, 4},
      {{at(4), {-110, -95}, {0, -90}, {170, -60}, at(1)}, 4},
      {{{25, -310}, {150, -335}, at(5)}, 4},
      StripOf(Side::kFinnish),
      StripOf(Side::kSoviet)};
  return land;
}

// The generator claims the craters for its own terrain, but the battle is not there.
class KeepsTheCraters final : public Component {
  // Self is the object that carries this component, so it must be added to the battlefield and not
  // to the far shore.
  void Started() override { TerrainCraterManager::Instance->ActiveCraterTerrain = Self().Get<Terrain>(); }
};

// Wild country across the lake, which is made anew at every load.
void AddFarShore(Terrain& field) {
  constexpr int kCells = 256;
  // Its western edge meets the eastern edge of the battlefield, at 800 m east. The start height is
  // the share that stands for -4 m, the same as the lake bed in HeightAt, so the two beds meet
  // level.
  Terrain& shore =
      AddTerrain("FarShore", {kMapSize / 2, -kMapSize / 2},
                 {.Size = {kMapSize, kTerrainHeight, kMapSize}, .StartHeight = (kTerrainDepth - 4) / kTerrainHeight});
  TerrainSandboxGen& generator = shore.Self().Add<TerrainSandboxGen>();
  generator.TerrainMain = shore;
  generator.HeightMapRes = kCells;
  generator.MaxPineTreeTotal = 6000;
  generator.MaxPineTreeTallTotal = 2000;
  generator.GrassFrequency = 0;
  field.Self().Add<KeepsTheCraters>();
}

// A spur from the west, which ends at the lake. Its train is for whoever climbs into the cab.
void AddRailway() {
  // The points are {east, height, north}. The middle stretch is straight from -330 to 100, past
  // the station at -60, and the bends lie outside it. The end at 330 stays short of the shore,
  // which is at about 357 or more there.
  const Railway line = LayRailway({{-560, 0, kRailwayNorth - 50},
                                   {-330, 0, kRailwayNorth},
                                   {-200, 0, kRailwayNorth},
                                   {100, 0, kRailwayNorth},
                                   {200, 0, kRailwayNorth + 40},
                                   {330, 0, kRailwayNorth + 70}},
                                  Railway::kLine);
  PlaceTrain(line, 440, {.Army = Side::kFinnish});
}

// Drawn up abreast, with open ground ahead.
void AddTanks(const Post& post, std::initializer_list<const Template*> kinds, Vec2 first) {
  for (const Template* kind : kinds) {
    post.Vehicle(*kind, first);
    // Each tank stands 22 m to the right of the last. Four from {-75, 105} stand at -75, -53, -31
    // and -9.
    first += Vec2{22, 0};
  }
}

// The indices are those of kPositions, 0 to 2 Finnish and 3 to 5 Soviet. A new order there would
// give tanks to the wrong army.
void AddArmour(const std::vector<Post>& posts) {
  AddTanks(posts[0], {&kT26FIN, &kT28FIN, &kStuG3F, &kT26FIN}, {-75, 105});
  AddTanks(posts[1], {&kPanzerIVT1, &kPanzerIII, &kOT130FlameTankFIN}, {50, 10});
  AddTanks(posts[2], {&kTiger, &kSdKfz251C}, {-40, 160});
  AddTanks(posts[3], {&kT26RUS, &kT34WithRiders, &kT28RUS, &kT26RUS}, {-85, 100});
  AddTanks(posts[4], {&kT34, &kKV1, &kOT130FlameTank}, {55, 10});
  AddTanks(posts[5], {&kSU76, &kKV2, &kBM10}, {-60, 100});
  posts[0].Park(kPanzerIVT1, {12, -32});
  posts[3].Park(kT34, {10, -36});
}

}  // namespace

void BuildNaykkijarvi() {
  // Must come before AddLandscape, which relies on it.
  BeginBattle();
  const auto orders = [](std::string briefing, std::string general) {
    return MissionVariant{{.Soldiers = 48}, {.Soldiers = 48}, std::move(briefing), std::move(general)};
  };
  // Each list holds its texts in the order English, Russian, Spanish, German, Finnish.
  SetEveryMission(
      {.Region = theme::Chosen({"Naykkijarvi", "Няйккиярви", "Näykkijärvi", "Näykkijärvi", "Näykkijärvi"}),
       .Date = theme::Chosen({"February 1940", "февраль 1940", "febrero de 1940", "Februar 1940", "helmikuu 1940"}),
       .SandboxTerrainHills = 2,
       .SandboxTerrainTrees = 2,
       .AsFinnish = orders(theme::Chosen({"Follow the tanks over the fields, and throw the enemy back.",
                                          "Идите за танками через поля и отбросьте врага.",
                                          "Seguid a los tanques por los campos y echad atrás al enemigo.",
                                          "Folgt den Panzern über die Felder und werft den Feind zurück.",
                                          "Seuratkaa panssareita peltojen yli ja lyökää vihollinen takaisin."}),
                           "Veikko Rautio"),
       .AsSoviet = orders(
           theme::Chosen({"Break their armour, and take the station.", "Разбейте их танки и возьмите станцию.",
                          "Romped sus blindados y tomad la estación.", "Zerschlagt ihre Panzer und nehmt den Bahnhof.",
                          "Murskatkaa heidän panssarinsa ja valloittakaa asema."}),
           "Semyon Bronin")});
  AddSector(sectors::kNaykkijarvi, {0, 0}, Vec2(4 * kMapSize));
  AddBattleArea({0, 0}, Vec2(kMapSize - 100));
  const Landscape land = Country();
  // The terrain has to exist before the posts, which take their ground from this front.
  const Post front{.Sector = sectors::kNaykkijarvi, .Ground = AddLandscape(land)};
  AddRailway();
  AddFarShore(*front.Ground);
  AddWater(kMapSize, {kMapSize / 2, 0});
  AddTelegraph(*front.Ground, land, land.Tracks[0]);

  std::vector<Post> posts;
  // Keeps the order of kPositions, on which AddArmour and the loop below depend.
  std::ranges::transform(kPositions, std::back_inserter(posts),
                         [&](const Position& position) { return Occupy(front, position); });
  AddArmour(posts);
  for (const Side side : kBothSides) {
    // Index 0 is the first Finnish position and 3 the first Soviet one. Likewise 1 and 4 below are
    // the second of each side, whose tank traps stand 40 m ahead.
    const Post& base = posts[BySide(side, 0, 3)];
    base.Headquarters(kStartSector, {-4, -26});
    layouts::Picket(base.At({BySide(side, -25, -40), 148}));
    layouts::TankTrap(posts[BySide(side, 1, 4)].At({0, 40}));
    layouts::Battery(base.At({-95, -40}), base.Own(kM1902_76mmHowitzerFIN, kHeavyHowitzer203mm),
                     base.Own(kLeFH18, kM1909_122mmHowitzerRUS));
    // 270 degrees is west, along the strip, whose 400 m give the fighter the open ground that
    // Airstrip asks for.
    layouts::Airstrip(base.Moved(StripOf(side).Points[0], 270));
    base.Moved(CampOf(side), base.Heading).Encamp(BySide(side, "North Camp", "South Camp"));
  }
  for (const Vec2& homestead : kHomesteads) {
    // The easting also serves as the heading in degrees, so the farms face different ways: the one
    // at {-130, 30} is turned by -130.
    Post farm = front.At(homestead, homestead.x);
    // The front was made without an army, and Cottage needs one to choose its house. The farms in
    // the south are Finnish too.
    farm.Army = Side::kFinnish;
    layouts::Homestead(farm);
    farm.Row(kHaystack, 4, {-20, 30}, {25, 42});
  }
}

}  // namespace motti
