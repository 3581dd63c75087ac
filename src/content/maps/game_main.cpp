// The main map: what stands in the four sectors of the line. Its men are placed, not raised, and only those of the
// player's sector are switched on.
#include "campaign/mission_manager.h"
#include "campaign/sector_manager.h"
#include "common/sectors.h"
#include "content/aircraft/airfields.h"
#include "content/aircraft/airplanes.h"
#include "content/artillery/guns.h"
#include "content/artillery/mines.h"
#include "content/buildings/buildings.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/specialists.h"
#include "content/maps/fixed_map.h"
#include "content/maps/layouts.h"
#include "content/maps/main_line.h"
#include "content/maps/scenery.h"
#include "content/maps/wayside.h"
#include "content/player/places.h"
#include "content/scenes/battle.h"
#include "content/scenes/scenes.h"
#include "content/vehicles/land_vehicles.h"
#include "content/vehicles/railway.h"
#include "infantry/soldier_manager.h"
#include "platform/terrain/terrain.h"
#include "vehicles/aircraft/airplane_manager.h"

namespace motti {
namespace {

using namespace templates;
using namespace main_line;
using namespace layouts;

// One place on the map under two names, as each army's own line uses the same plan with its own
// name. Layout builds what stands there.
struct Holding {
  std::string_view FinnishName;
  std::string_view SovietName;
  void (*Layout)(const Post&);
};

// What one sector holds for both armies. Holdings follow the order of kStrongholds. The two
// vehicles go to the first two strongholds, and the two guns form the battery.
struct SectorPlan {
  std::array<Holding, kStrongholds.size()> Holdings;
  std::array<const Template*, 2> FinnishVehicles;
  std::array<const Template*, 2> SovietVehicles;
  std::array<const Template*, 2> FinnishGuns;
  std::array<const Template*, 2> SovietGuns;  // only a heavy one answers a call for a barrage
};

// The row for a sector is found at its number less one, so the order of the rows matters.
const std::array<SectorPlan, 4> kPlans{{
    {{{{"Million Fort", "Hill 65", Fort}, {"Poppius", "Hammer Grove", Fort}, {"Summa Village", "Boboshino", Village}}},
     {&kT26FIN, &kStuG3F},
     {&kT28RUS, &kKV2},
     {&kDahlgrenCSA, &kLeFH18},
     {&kHeavyHowitzer203mm, &kDahlgrenUnion}},
    {{{{"Signal Box", "The Cutting", Redoubt},
       {"Leipasuo", "Kaukjarvi", Village},
       {"Galitsina", "Lounatjoki", Station}}},
     {&kT28FIN, &kTruckFIN},
     {&kT34WithRiders, &kTruckRUS},
     {&kM1902_76mmHowitzerFIN, &kRocketStandFIN},
     {&kHeavyHowitzer203mm, &kRocketStandRUS}},
    {{{{"Oinala", "Parkkila", Farm},
       {"Muolaa Sawmill", "Kangaspelto", Sawmill},
       {"Muolaa Church", "Kyyrola", Village}}},
     {&kPanzerIII, &kSdKfz251C},
     {&kT26RUS, &kOT130FlameTank},
     {&kNebelwerfer41, &kM1902_76mmHowitzerFIN},
     {&kHeavyHowitzer203mm, &kM1909_122mmHowitzerRUS}},
    {{{{"Brickworks", "Foundry", Works}, {"Vaisanen", "Iron Ridge", Fort}, {"Perkjarvi Depot", "Army Depot", Depot}}},
     {&kPanzerIVT1, &kFlakPanzerIV},
     {&kT34, &kSU76},
     {&kLeFH18, &kBofors40mmAA},
     {&kHeavyHowitzer203mm, &kM1931_76mmAA}},
}};

// Groups start hidden, and what is put in them stays out of play until the group is shown.
Object& NewGroup(std::string_view name) {
  Object& group = NewObject(name);
  group.Hide();
  return group;
}

// Stones against tanks, and wire and mines against men, with lanes in front of the strongholds.
void AddObstacles(const Post& front) {
  const bool main_position = front.Sector == sectors::kSumma;
  // Three stretches, each 100 m wide for the teeth: -310 to -210, -50 to 50 and 210 to 310. The
  // ground between them stays open.
  for (const float from : {-310.0f, -50.0f, 210.0f}) {
    if (front.Army == Side::kFinnish) front.Row(kDragonTeeth, main_position ? 17 : 11, {from, -48}, {from + 100, -42});
    // At the main position the wire runs 72 m with 14 tripods, elsewhere 33 m with 7, so the
    // spacing stays about the same. The stones differ: 17 instead of 11 on the same 100 m stand
    // closer together.
    front.Row(kBarbedWireTripod, main_position ? 14 : 7, {from + 10, -78}, {from + (main_position ? 82 : 43), -78}, 90);
  }
  front.Row(kAntiPersonnelMine, main_position ? 24 : 10, {-55, -62}, {55, -66});
  front.Put(kMG_Dugout, {0, -105});
}

void AddGuns(const Post& front, const SectorPlan& plan) {
  const auto guns = BySide(front.Army, plan.FinnishGuns, plan.SovietGuns);
  // Positions are given in the post's own frame, so the same numbers serve both armies, each
  // facing its enemy.
  Battery(front.At(kBattery), *guns[0], *guns[1]);
  const Post left = front.At(kStrongholds[0]);
  left.Gun(kMaximMG, {9, 32});
  left.Put(kSearchlight, {-10, 32});
  const Post right = front.At(kStrongholds[1]);
  if (front.Army == Side::kFinnish) TankTrap(right.At({-8, 40}));
  right.Gun(front.Sector == sectors::kMuolajarvi ? kCoehornMortar : kMortar, {-8, -28});
  if (front.Army == Side::kSoviet && front.Sector == sectors::kPerkjarvi)
    front.Vehicle(kBM13RocketArtillery, kBattery + Vec2{30, 10});
}

// What the guns have left of the forest between the lines.
void AddShatteredWood(const Terrain& ground, const Landscape& land) {
  // Takes every second shell hole, so half of them stay bare.
  for (size_t i = 0; i < land.ShellHoles.size(); i += 2) {
    const ShellHole& hole = land.ShellHoles[i];
    // The tree stands off the centre by the hole's radius and grows with it: radius 4 gives full
    // size, radius 2 half. The factor 47 with steps of two gives 0, 94, 188, so neighbours do not
    // look alike.
    PlaceOn(ground, kShatteredPine, hole.Centre + hole.Radius, 47.0f * i).SetLocalScale(Vec3(hole.Radius / 4));
  }
}

// A ring behind each army's line, which passes in front of its station.
void AddRailway(const Post& front) {
  // The near side lies 37 m in front of the third stronghold, which is the station in the sector
  // this is called for. Moving that stronghold moves the whole ring.
  const float near_side = kStrongholds[2].y + 37;
  std::vector<Vec3> corners;
  // The first four corners lie on one straight along the near side; the last two are 160 m further
  // back, and the loop closes from there to the first.
  for (const Vec2& corner : {Vec2{-145, near_side}, Vec2{-60, near_side}, Vec2{130, near_side}, Vec2{240, near_side},
                             Vec2{240, near_side - 160}, Vec2{-145, near_side - 160}})
    corners.push_back(front.Spot(corner));
  PlaceTrain(LayRailway(corners, Railway::kLoop), 60,
             {.Army = front.Army, .Armoured = front.Army == Side::kSoviet, .HasDriver = true});
}

// A commander with his colours and his drummer, near enough to the enemy to lead the post's men against him.
void AddStormingParty(const Post& post) {
  post.Man(post.Own(kCommanderFinnish, kCommanderSoviet), {0, 18});
  // The Soviet flag bearer comes from the soldier manager, whose prefab must be set before the
  // armies are built. The Finnish branch does not touch the manager.
  post.Man(post.Army == Side::kFinnish ? kFlagbearerFinnish : *SoldierManager::Instance->FlagbearerSovietPrefab,
           {-3, 17});
  post.Man(post.Own(kDrummerFinnish, kDrummerSoviet), {3, 17});
}

void AddCamp(Post camp) {
  // The list of names starts at 0 and sectors at 1, hence the subtraction.
  camp.Encamp(
      fmt::format("{} {}", sectors::kMainMapNames.at(camp.Sector - 1), BySide(camp.Army, "North Camp", "South Camp")));
  camp.Put(kFieldKitchen, {20, -14}, 30);
  camp.Put(kCampFire, {14, -20});
  camp.Man(camp.Own(kMusicianBanjoSouth, kMusicianBanjoNorth), {12, -23});
  camp.Park(camp.Own(kT26FIN, kT26RUS), {24, 14});
  // The open fields are riders' country.
  if (camp.Sector == sectors::kMuolajarvi) PlaceSquadron(camp.Army, 6, camp.Spot({-6, 34}), camp.Heading, camp.Sector);
}

void AddRanges(const Post& ground) {
  ground.Put(kShootingRange, {-30, -40});
  ground.Put(kArtilleryRange, {15, -80});
  // The gun stands 3 m behind the middle of its range, so the two have to be moved together.
  ground.Put(ground.Own(kPak40AT, kM1909_122mmHowitzerRUS), {15, -83});
}

// The front is taken by value because its troop group is set here, and the caller's post should
// not change with it.
void AddArmy(Post front) {
  const SectorPlan& plan = kPlans.at(front.Sector - 1);
  front.Troops = NewGroup("SectorSoldiers");
  // Groups are appended in the order of the calls, so the loop over rising sector numbers in
  // BuildGameMain decides which group belongs to which sector.
  SectorManager::Instance->SectorSoldiers(front.Army).Add(front.Troops);
  AddObstacles(front);
  AddGuns(front, plan);

  for (size_t i = 0; i < kStrongholds.size(); ++i) {
    const Holding& holding = plan.Holdings.at(i);
    const Post post = Occupy(front, {BySide(front.Army, holding.FinnishName, holding.SovietName), front.Army,
                                     front.Place(kStrongholds.at(i)), holding.Layout});
    Platoon(post);
    if (i == 0) post.Headquarters(front.Sector, {-4, -26});
    if (i == 1) AddStormingParty(post);
    // The third stronghold gets neither picket nor vehicle. The plan has only two vehicles for a
    // side, and at(2) below would throw.
    if (i == 2) continue;
    Picket(post.At({0, 74}));
    post.Vehicle(*BySide(front.Army, plan.FinnishVehicles, plan.SovietVehicles).at(i), {i == 0 ? 62 : -62, -20});
  }

  AddCamp(front.At(kCampSite));
  Homestead(front.At(kFields));
  // The ranges are turned by 180 degrees, so that they face away from the enemy.
  if (front.Sector == sectors::kSumma) AddRanges(front.At(kRanges, 180));
}

// Its airplanes take off towards Summa, and come out when the player enters their half of the line.
void AddAirForce(const Post& front) {
  // The flights below pick their groups by index, up to 3 for the Finns and 4 for the Soviets, so
  // at least four or five must exist first. Groups already there are kept, and those without a
  // flight stay empty.
  List<Ref<Object>>& groups = AirplaneManager::Instance->AirplaneSectors(front.Army);
  while (groups.Count() < BySide(front.Army, 4, 5)) groups.Add(NewGroup("SectorAirplanes"));
  const Post runway = front.At(kAirfield, BySide(front.Army, 90, -90));
  runway.Gun(front.Own(kBofors40mmAA, kM1931_76mmAA), {52, -280});
  runway.Put(kSearchlight, {50, -296});
  Picket(runway.At({28, -296}, 180));
  Airfield airfield(runway, FrontOf(front.Army, sectors::kSumma).Centre);
  if (front.Army == Side::kFinnish) {
    airfield.AddFlight({&kFokkerXXI, &kFokkerXXI}, groups[3]);
    airfield.AddFlight({&kFokkerXXI}, groups[1]);
    airfield.AddFlight({&kTupolevSB2FIN}, groups[2]);
    // Spares are given no group, unlike the flights.
    airfield.AddSpares({&kFokkerXXI, &kTupolevSB2FIN, &kFokkerXXI});
  } else {
    airfield.AddFlight({&kI16, &kSturmovikIL2}, groups[4]);
    airfield.AddFlight({&kI15, &kTupolevSB2RUS}, groups[1]);
    airfield.AddSpares({&kI16, &kTupolevSB2RUS, &kSturmovikIL2, &kI15});
  }
}

// The outer two reach far beyond the map, for airplanes.
void AddSectors() {
  constexpr float kGap = 8;
  for (int sector = sectors::kSumma; sector <= sectors::kPerkjarvi; ++sector) {
    // With a sector width of w, sector 2 runs from -w to 0 and sector 3 from 0 to w. Sector 1
    // starts at twice the map size to the west, and sector 4 ends as far to the east.
    const float west = sector == sectors::kSumma ? -2 * kMapSize : (sector - 3) * kSectorWidth;
    const float east = sector == sectors::kPerkjarvi ? 2 * kMapSize : (sector - 2) * kSectorWidth;
    // Each sector is 8 m narrower than its share and stays centred on it, so a strip of 8 m
    // between neighbours belongs to neither.
    AddSector(sector, {(west + east) / 2, 0}, {east - west - kGap, 4 * kMapSize});
  }
}

}  // namespace

void BuildGameMain() {
  BeginBattle();
  SetEveryMission(
      {.Region = theme::Chosen(
           {"Karelian Isthmus", "Карельский перешеек", "Istmo de Carelia", "Karelische Landenge", "Karjalan kannas"}),
       .Date = theme::Chosen({"December 1939", "декабрь 1939", "diciembre de 1939", "Dezember 1939", "joulukuu 1939"}),
       .AsFinnish = {.Briefing = theme::Chosen({"The line must hold. Win back whatever is lost.",
                                                "Линия должна устоять. Верните всё, что потеряно.",
                                                "La línea debe resistir. Recuperad lo perdido.",
                                                "Die Linie muss halten. Holt zurück, was verloren ist.",
                                                "Linjan on kestettävä. Valloittakaa takaisin kaikki menetetty."}),
                     .CommanderName = "Kustaa Harjula"},
       .AsSoviet = {
           .Briefing = theme::Chosen(
               {"Break the line, and take the villages behind it.", "Прорвите линию и возьмите деревни за ней.",
                "Romped la línea y tomad las aldeas tras ella.", "Durchbrecht die Linie und nehmt die Dörfer dahinter.",
                "Murtakaa linja ja valloittakaa sen takana olevat kylät."}),
           .CommanderName = "Fyodor Zimin"}});
  AddSectors();
  AddBattleArea({0, 0}, Vec2(kMapSize - 100));
  const Landscape land = Country();
  Terrain& ground = AddLandscape(land);
  // FrontOf knows nothing of the terrain, so each front is given the ground here. The landscape
  // must therefore be built before the first call.
  const auto front_of = [&ground](Side side, int sector) {
    Post front = FrontOf(side, sector);
    front.Ground = ground;
    return front;
  };
  for (const Side side : kBothSides) {
    // Galitsina is the sector whose third holding is laid out as a station, so the railway is
    // measured from its front.
    AddRailway(front_of(side, sectors::kGalitsina));
    AddTelegraph(ground, land, land.Tracks[BySide(side, 0, 1)]);
    for (int sector = sectors::kSumma; sector <= sectors::kPerkjarvi; ++sector) AddArmy(front_of(side, sector));
  }
  AddShatteredWood(ground, land);
  const Post woods = front_of(Side::kFinnish, sectors::kGalitsina);
  // He is placed at the first of the three spots and then moved by his manager's draw. The spots
  // are in the Finnish frame, and his sector is Galitsina wherever he lies.
  PlaceVaskel({woods.Spot({-40, -60}), woods.Spot({190, -62}), woods.Spot({-195, -60})}, woods.Heading, woods.Sector);
  // The airfields hang on the Perkjarvi front, at the other end of the line from Summa, at which
  // they are aimed.
  for (const Side side : kBothSides) AddAirForce(front_of(side, sectors::kPerkjarvi));
}

}  // namespace motti
