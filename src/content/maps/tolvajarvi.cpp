// Tolvajarvi: wooded ridges round an open lake. The harbours and the ridge road on the south shore are one sector, and
// the lake with the north shore, where marines land, is another.
#include "campaign/mission_manager.h"
#include "campaign/stronghold_manager.h"
#include "campaign/strongpoint_control.h"
#include "common/sectors.h"
#include "content/artillery/guns.h"
#include "content/buildings/buildings.h"
#include "content/campaign/radio.h"
#include "content/campaign/strongholds.h"
#include "content/infantry/specialists.h"
#include "content/maps/fixed_map.h"
#include "content/maps/landscape.h"
#include "content/maps/layouts.h"
#include "content/maps/post.h"
#include "content/maps/tolvajarvi_lake.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/vehicles/land_vehicles.h"
#include "infantry/soldier_manager.h"
#include "infantry/soldier_motor.h"
#include "platform/terrain/terrain.h"

namespace motti {
namespace {

using namespace templates;
using namespace tolvajarvi;

constexpr int kStartSector = 6;
constexpr int kLandingShore = sectors::kSandbox;  // marines land in no other sector
constexpr float kMapSize = 2000;
// The line where the two sectors part; both are laid out from it in BuildTolvajarvi.
constexpr float kHarbourMouth = kSouthShore + kHeadland + 130;
constexpr Vec2 kWesternAirstrip{-470, kSouthShore - 200};

// Everything ashore is laid out for the Finns, with the enemy to the east, and mirrored for the Soviets.
struct Prop {
  // Also what the Soviets get where they have nothing of their own.
  const Template* Finnish;
  const Template* Soviet;  // null: the same
  // From the centre of the position, in the Finnish layout. For the Soviets {-22, 20} with heading
  // 30 becomes {22, 20} with heading -30.
  Vec2 Offset;
  float Heading = 0;
};
using Props = std::vector<Prop>;

// AddSupport finds the outposts by the address of this list, so a position with a copy of it would
// get no machine gun. The wire stands 43 to 45 m towards the enemy, in front of the fort and the
// dugout, with a gap in the middle. Neither here nor in the village and the farm is a prop set
// within 12 m of the centre, where the stronghold's men appear.
const Props kOutpost{
    {&kLogFort, nullptr, {22, 12}, 90},       {&kMG_Dugout, nullptr, {24, -14}, 90},
    {&kBarbedWire, nullptr, {44, 22}, 80},    {&kBarbedWire, nullptr, {45, 15}, 90},
    {&kBarbedWire, nullptr, {45, -16}, 90},   {&kBarbedWire, nullptr, {43, -23}, 105},
    {&kCamp, &kCampRUS, {-22, 20}, 30},       {&kCampFire, nullptr, {-9, -9}},
    {&kBarnOpenLow, nullptr, {-24, -24}, 20},
};
const Props kVillage{
    {&kChurchWoodSmall, nullptr, {-16, -38}},
    {&kHouse, &kRussianVillageHouse, {-34, 16}, 100},
    {&kPlankHouseSummer, &kRussianVillageHouseAlt, {-14, 32}, 170},
    {&kHouse, &kRussianVillageHouse, {16, -34}, -15},
    {&kPlankHouseSummer, &kRussianVillageHouseAlt, {-42, -20}, 70},
    {&kBarnOpen, nullptr, {38, -28}, -40},
    {&kWaterWell, nullptr, {-12, 10}},
    {&kFieldKitchen, nullptr, {-14, -12}, 60},
};
const Props kFarm{
    {&kPlankHouseSummer, &kRussianVillageHouse, {-28, -18}, 60},
    {&kBarnOpen, nullptr, {4, -34}},
    {&kChapelSmall, &kWindmillRussian, {-34, 24}, 120},
    {&kWarehouseWallsWorkshop, nullptr, {30, -24}, -50},
    {&kCampFire, nullptr, {-10, 8}},
};
// About the root of the pier.
const Props kQuay{
    {&kWarehouseWalls, nullptr, {22, -32}},
    {&kBarnOpenLow, nullptr, {-22, -22}, 90},
    {&kOfficersTent, &kOfficersTentRUS, {-14, -42}, -90},
    {&kCampFire, nullptr, {7, -22}},
    {&kRadio, nullptr, {-7, -36}, 90},
};

// A place that both sides have, each on its own half and under its own name. The table below is
// also read by index: Country runs its tracks through 0 to 5, and AddVehicles takes 1 for the
// village. A new or moved row therefore has to be followed up in both.
struct Holding {
  const char* FinnishName;
  const char* SovietName;
  int Sector;
  Vec2 Western;
  const Props& Layout;
};

// Marines land near the first Finnish one of the north shore.
constexpr Holding kPositions[] = {
    {"Hirvasharju", "Kivisalmi", sectors::kTolvajarvi, {-108, kSouthShore - 105}, kOutpost},
    {"Tolvajarvi Village", "Ristisalmi", sectors::kTolvajarvi, {-310, kSouthShore - 55}, kVillage},
    {"Kokkari", "Aglajarvi Road", sectors::kTolvajarvi, {-220, kSouthShore - 310}, kFarm},
    {"Kotisaari", "Hirvasvaara", kLandingShore, {-125, kNorthShore + 110}, kOutpost},
    {"Myllyniemi", "Honkavaara", kLandingShore, {-370, kNorthShore + 130}, kVillage},
    {"Taivaljarvi Farm", "Varolampi", kLandingShore, {-210, kNorthShore + 330}, kFarm},
};

// Long gravel ridges run beside the lake, and hills close the country in.
float HeightAt(Vec2 place) {
  const float inland = Inland(place);
  // Negative means out on the lake, where the shore profile alone counts. The terms left out are 0
  // at the waterline, or all but 0 for the ridge, so no step shows there.
  if (inland < 0) return ShoreProfile(inland);
  const float crest = 215 + 45 * Swell(place, 330);
  // A bell-shaped ridge 15 m high, whose crest winds about 215 m inland. At 55 m to either side of
  // the crest it has fallen to 15 / e, about 5.5 m.
  const float ridge = 15 * std::exp(-Squared((inland - crest) / 55));
  // Nothing up to 330 m inland and in full from 640, so the hills rise behind the ridge.
  const float hills = glm::smoothstep(330.0f, 640.0f, inland) * (48 + 34 * Swell(place, 260));
  const float knolls = glm::smoothstep(15.0f, 110.0f, inland) * (3 + 3.5f * Swell(place, 110));
  return ShoreProfile(inland) + ridge + hills + knolls;
}

float ForestAt(Vec2 place) {
  // The first 8 m of the shore stay open and the wood thickens up to 50 m. The strong swell makes
  // both thickets and near-empty glades, down to 0.04.
  return glm::smoothstep(8.0f, 50.0f, Inland(place)) * Clamp(0.45f + 1.3f * Swell(place, 170), 0.04f, 1);
}

Landscape Country() {
  Landscape land{
      .Size = kMapSize, .Centre = kLakeCentre, .Height = HeightAt, .Forest = ForestAt, .TreeAttempts = 42000};
  for (const Side side : kBothSides) {
    // Indexes follow the order of kPositions.
    const auto at = [side](int position) { return OnSideOf(side, kPositions[position].Western); };
    for (const Holding& position : kPositions) land.Clearings.push_back({OnSideOf(side, position.Western), 55});
    land.Clearings.push_back({Harbour(side) + Vec2{0, -45}, 30, 12});
    land.Clearings.push_back({OnSideOf(side, kWesternAirstrip), 115, 70});
    // Mirroring leaves x = 0 where it is, so the tracks of both sides meet there and make one road
    // from harbour to harbour, past outpost and village.
    land.Tracks.push_back({{{0, at(0).y + 20}, at(0), at(1), Harbour(side) + Vec2{0, -40}, Harbour(side)}});
    land.Tracks.push_back({{at(0), at(2), at(1)}, 4});
    // The north shore's track also starts on the middle line, then makes a loop from the outpost
    // through village and farm and back.
    land.Tracks.push_back({{{0, at(3).y}, at(3), at(4), at(5), at(3)}, 4});
  }
  return land;
}

void AddProps(const Terrain& ground, const Props& props, Vec2 centre, Side side) {
  for (const Prop& prop : props) {
    // An empty Soviet entry falls back on the Finnish template.
    const Template& what = side == Side::kSoviet && prop.Soviet ? *prop.Soviet : *prop.Finnish;
    PlaceOn(ground, what, centre + OnSideOf(side, prop.Offset), BySide(side, prop.Heading, -prop.Heading));
  }
}

// The player begins here, with a harbour guard that he may take aboard.
void AddQuay(const Terrain& ground, Side side) {
  constexpr int kGuards = 6;
  AddProps(ground, kQuay, Harbour(side), side);
  // Both sides look north over the lake, so the heading is not mirrored; nor need the offset be,
  // with x = 0.
  SetStart(side, kStartSector, GroundAt(ground, Harbour(side) + Vec2{0, -26}), 0);
  for (int guard = 0; guard < kGuards; ++guard) {
    // Two ranks of three, by integer division: guard 4 has 4 % 3 = 1 and 4 / 3 = 1, which gives
    // {7, -16}, or {-7, -16} for the Soviets.
    const Vec2 post = Harbour(side) + OnSideOf(side, {5 + 2 * (guard % 3), -12 - 4 * (guard / 3)});
    Object& man =
        PlaceUnit(*SoldierManager::Instance->RiflemanPrefab(side), GroundAt(ground, post), 0, sectors::kTolvajarvi);
    man.Get<SoldierMotor>()->Brain()->Defender = true;
  }
}

// A tank on the ridge road, and a propeller sled for whoever wants it.
void AddVehicles(const Terrain& ground, Side side) {
  const float forwards = BySide(side, 90.0f, -90.0f);
  const Vec2 village = OnSideOf(side, kPositions[1].Western);
  // The tank belongs to the village's stronghold, taken as the second of this side in the sector.
  // So AddPosition must have run for the side first, and the village must stay second among the
  // sector's rows.
  PlaceVehicle(ground, *BySide(side, &kT26FIN, &kT26RUS), village + OnSideOf(side, {34, 4}), forwards,
               sectors::kTolvajarvi, StrongholdManager::Instance->Strongholds(side, sectors::kTolvajarvi)[1]);
  ParkVehicle(ground, *BySide(side, &kAerosaniNKL6FIN, &kAerosaniNKL6RUS), Harbour(side) + OnSideOf(side, {12, -52}),
              forwards, sectors::kTolvajarvi);
}

// A machine gun in each outpost, a heavy gun on the shore against the enemy's ships, and a fighter behind the ridge.
void AddSupport(Terrain& ground, Side side) {
  // Takes place and heading as for the Finns and mirrors both. Offsets within the post are then
  // turned with it and not mirrored, so right stays right for either side.
  const auto post = [&](Vec2 western, int sector, float western_heading) {
    return Post{.Army = side,
                .Sector = sector,
                .Centre = OnSideOf(side, western),
                .Heading = BySide(side, western_heading, -western_heading),
                .Ground = ground};
  };
  for (const Holding& position : kPositions) {
    // Facing east, 5 m right and 30 m ahead is {30, -5} from the centre; for the Soviets, facing
    // west, it is {-30, 5}. Both fall between the fort and the dugout.
    if (&position.Layout == &kOutpost) post(position.Western, position.Sector, 90).Gun(kMaximMG, {5, 30});
  }
  // The Finnish harbour for either side, because `post` does the mirroring. Harbour(side) would be
  // mirrored twice and put the Soviet gun on the Finnish half.
  const Post battery = post(Harbour(Side::kFinnish) + Vec2{46, -50}, sectors::kTolvajarvi, 40);
  battery.Gun(battery.Own(kDahlgrenCSA, kDahlgrenUnion), {0, 0});
  // Set 85 m back from the middle of its clearing, away from the enemy: x is -470 - 85 = -555 for
  // the Finns and 555 for the Soviets.
  layouts::Airstrip(post(kWesternAirstrip - Vec2(85, 0), sectors::kTolvajarvi, 90));
}

void AddPosition(const Terrain& ground, const Holding& position, Side side) {
  const Vec2 place = OnSideOf(side, position.Western);
  Object& site = NewObject("Stronghold", GroundAt(ground, place));
  // The order of these calls matters, as AddVehicles later picks a stronghold by its number in the
  // sector.
  RegisterStronghold(MakeStronghold(site, side), position.Sector,
                     BySide(side, position.FinnishName, position.SovietName));
  AddProps(ground, position.Layout, place, side);
  // On the side away from the enemy; 90 and 270 are the mirrored pair of headings, east and west.
  AddFieldHospital(side, position.Sector, GroundAt(ground, place + OnSideOf(side, {-30, -2})), BySide(side, 90, 270));
}

}  // namespace

void BuildTolvajarvi() {
  BeginBattle();
  // One variant serves both sides, so it names no army: the forces are equal and the briefing
  // speaks only of the enemy.
  const MissionVariant forces{
      .Fin = {.Soldiers = 70},
      .RUS = {.Soldiers = 70},
      .Briefing = theme::Chosen({"Hold the ridge road, and sweep the enemy's flotilla from the lake.",
                                 "Удержите дорогу по гряде и сметите вражескую флотилию с озера.",
                                 "Mantened el camino de la loma y barred la flotilla enemiga del lago.",
                                 "Haltet die Kammstraße und fegt die feindliche Flottille vom See.",
                                 "Pitäkää harjutie ja lakaiskaa vihollisen laivue järveltä."}),
      .CommanderName =
          theme::Chosen({"Lake Flotilla", "Озёрная флотилия", "Flotilla del lago", "Seeflottille", "Järvilaivue"})};
  SetEveryMission(
      {.Region = theme::Chosen({"Tolvajarvi", "Толваярви", "Tolvajärvi", "Tolvajärvi", "Tolvajärvi"}),
       .Date = theme::Chosen({"December 1939", "декабрь 1939", "diciembre de 1939", "Dezember 1939", "joulukuu 1939"}),
       .AsFinnish = forces,
       .AsSoviet = forces});
  // A sector is 4000 m across and centred 2000 m south of the harbour mouth, so its northern edge
  // is the mouth itself.
  AddSector(sectors::kTolvajarvi, {0, kHarbourMouth - kMapSize}, Vec2(2 * kMapSize));
  // Starts 8 m beyond the other's edge, so that the two do not overlap.
  AddSector(kLandingShore, {0, kHarbourMouth + kMapSize + 8}, Vec2(2 * kMapSize));
  AddBattleArea(kLakeCentre, Vec2(kMapSize - 100));
  // Before everything that stands on land, since the heights are read from this terrain.
  Terrain& ground = AddLandscape(Country());
  AddLake();
  for (const Side side : kBothSides) {
    // All of a side's strongholds come first, for AddVehicles looks one of them up.
    for (const Holding& position : kPositions) AddPosition(ground, position, side);
    AddQuay(ground, side);
    AddSupport(ground, side);
    AddVehicles(ground, side);
  }
}

}  // namespace motti
