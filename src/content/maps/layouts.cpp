/*
 * Places the buildings, wire, guns and men of each layout as offsets from a post: the first number
 * runs to its right, the second ahead, and headings turn clockwise. The post turns them into
 * places on the map, so one layout serves both armies, with Own choosing the Finnish or the Soviet
 * template. Fort, Farm, Sawmill and Depot also write to the post's stronghold, so they need one to
 * be set. The others leave it alone.
 */
#include "content/maps/layouts.h"

#include "campaign/strongpoint_control.h"
#include "content/aircraft/airplanes.h"
#include "content/artillery/guns.h"
#include "content/buildings/buildings.h"
#include "content/economy/labour.h"
#include "content/infantry/soldiers.h"
#include "content/infantry/specialists.h"
#include "content/maps/fixed_map.h"
#include "content/maps/scenery.h"
#include "infantry/soldier_manager.h"

namespace motti::layouts {
namespace {

using namespace templates;

const Template& Cottage(const Post& post) { return post.Own(kHouse, kRussianVillageHouse); }
const Template& Cabin(const Post& post) { return post.Own(kPlankHouseSummer, kRussianVillageHouseAlt); }
const Template& Tents(const Post& post) { return post.Own(kCamp, kCampRUS); }

// Open in the middle, so that a sortie can pass.
void Wire(const Post& post, float ahead) {
  // The sign mirrors one wing into the other. With 38 m ahead, the right one runs from {28, 38} to
  // {44, 34}, bent back at its outer end, and the gap between the wings is 56 m wide.
  for (const float wing : {-1.0f, 1.0f})
    post.Row(kBarbedWire4m, 5, {wing * 28, ahead}, {wing * 44, ahead - 4}, wing * 14);
}

void WorkGang(const Post& post, Vec2 offset) {
  post.At(offset).Row(kLabourer, 3, {-3, 0}, {3, 0});
  post.At(offset).Put(kOverseer, {0, -5});
}

}  // namespace

void Fort(const Post& post) {
  // The left bunker is built and added first, so it comes before the right one in the stronghold's
  // list.
  for (const bool left : {true, false}) {
    Object& bunker = post.Plot("Bunker", {left ? -22 : 22, 21});
    MakeBunker(bunker, post.Army, left ? "Left bunker" : "Right bunker");
    post.Stronghold->Bunkers.Add(bunker);
  }
  post.Stronghold->UndergroundShelter = AddShelter(post.Plot("Shelter", {24, -24}, 180), post.Army);
  post.Put(kMG_Dugout, {-38, 8}, -25);
  post.Put(kLogFort, {38, 8}, 25);
  post.Put(kCampFire, {-14, -12});
  Wire(post, 38);
}

void Redoubt(const Post& post) {
  post.Put(kLogFort, {-16, 24}, -15);
  post.Put(kMG_Dugout, {18, 24}, 15);
  post.Put(Tents(post), {28, -22}, -30);
  post.Put(kCampFire, {-14, -12});
  post.Put(kBarnOpenLow, {-34, -8}, 70);
  post.Row(kBarbedWire, 3, {-40, 26}, {-32, 32}, -35);
  post.Row(kBarbedWire, 3, {40, 26}, {32, 32}, 35);
}

void Bivouac(const Post& post) {
  post.Put(Tents(post), {-28, -10}, 40);
  post.Put(Tents(post), {28, -20}, -50);
  post.Put(kCampFire, {-14, 6});
  post.Put(kFieldKitchen, {22, 2}, 110);
  post.Put(kLogFort, {-20, 26}, -20);
}

// The headings turn the buildings roughly towards the middle: those on the left have positive ones
// and those on the right negative ones. Keep to this when one changes sides.
void Village(const Post& post) {
  post.Put(kChurchWoodSmall, {34, -24}, -70);
  post.Put(Cottage(post), {-30, 12}, 95);
  post.Put(Cabin(post), {-22, 34}, 130);
  post.Put(Cottage(post), {26, 30}, -125);
  post.Put(Cabin(post), {36, 6}, -85);
  post.Put(Cabin(post), {-36, -12}, 75);
  post.Put(kBarnOpen, {-30, -38}, 40);
  post.Put(kWaterWell, {-14, 14});
  post.Put(kFieldKitchen, {-18, -6}, 60);
}

void Farm(const Post& post) {
  // The flag and the factor belong together here, as in Sawmill and Depot: the flag picks the kind
  // of production and the factor scales it.
  post.Stronghold->PlantationStronghold = true;
  post.Stronghold->ProductionFactor = 2;
  post.Put(Cottage(post), {-30, 6}, 85);
  post.Put(kBarnOpen, {28, 20}, -110);
  post.Put(kBarnOpenLow, {32, -8}, -80);
  post.Put(post.Own(kChapelSmall, kWindmillRussian), {-26, 34}, 140);
  post.Put(kWaterWell, {-18, -8});
  for (const Vec2& stack : {Vec2{24, -32}, Vec2{31, -28}, Vec2{33, -37}}) post.Put(kHaystack, stack);
  WorkGang(post, {18, -22});
}

void Sawmill(const Post& post) {
  post.Stronghold->SawMillStronghold = true;
  post.Stronghold->ProductionFactor = 2;
  post.Put(kWarehouseWallsWorkshop, {-30, 14}, 90);
  post.Put(kBarnOpenLow, {-32, -10}, 90);
  post.Put(Cabin(post), {30, -28}, -50);
  post.Row(kTimberStack, 4, {28, -6}, {28, 24}, 90);
  post.Row(kTimberStack, 2, {-18, 32}, {14, 34}, 90);
  WorkGang(post, {18, -22});
}

void Depot(const Post& post) {
  post.Stronghold->SupplyBaseStronghold = true;
  post.Stronghold->ProductionFactor = 3;
  post.Row(kWarehouseWalls, 2, {32, -18}, {32, 10}, -90);
  post.Put(kWarehouseWalls, {-32, 10}, 90);
  post.Put(kOilWell, {-36, -14});
  post.Put(kMG_Dugout, {-16, 32});
  post.Row(kStores, 3, {20, -10}, {20, 24}, 90);
  post.Put(kStores, {-20, -2}, 20);
}

// Sets no production flag or factor, though it shares its oil well and workshops with layouts that
// do. The stronghold keeps what it already has.
void Works(const Post& post) {
  post.Put(kWarehouseWallsWorkshop, {-32, 12}, 90);
  post.Put(kWarehouseWallsWorkshop, {32, 16}, -90);
  post.Put(kWaterTower, {26, -14});
  post.Put(kOilWell, {-36, -14});
  post.Put(kLogFort, {16, 34}, 10);
  post.Row(kStores, 2, {-20, -4}, {-18, 26}, 70);
}

void Station(const Post& post) {
  post.Put(kRailwayStation, {-22, 27});
  post.Put(kWaterTower, {24, 30});
  post.Put(kWarehouseWalls, {38, 8}, -90);
  post.Put(Cabin(post), {-36, -4}, 80);
  post.Put(kTimberStack, {26, -18}, 20);
  post.Put(kStores, {13, 28});
}

// Its parts stand within 13 m of the post, so it needs far less level ground than the layouts
// round a stronghold.
void Homestead(const Post& post) {
  post.Put(Cottage(post), {-8, 0}, 70);
  post.Put(kBarnOpenLow, {10, 8}, -20);
  post.Put(kHaystack, {10, -8});
}

void Picket(const Post& post) {
  const SoldierManager& army = *SoldierManager::Instance;
  post.Put(kLogFort, {-9, 1}, -10);
  post.Men(*army.RiflemanPrefab(post.Army), 3, {2, 0});
  post.Man(*army.MGPrefab(post.Army), {-9, -3});
}

void Airstrip(const Post& post) {
  post.Put(post.Own(kFokkerXXIParked, kI16Parked), {0, 0});
  // Spot and the sum with the post's heading give values for the map, as this call does not go
  // through the post. The fighter lies ahead and to the left of the pilot, hence the turn of 25
  // degrees to the left.
  SetPilotStart(post.Army, post.Spot({8, -9}), post.Heading - 25);
  post.Put(kStores, {14, -4}, 70);
  // The guard looks the other way, to the rear. Turned by 180 degrees, its log fort at {-9, 1}
  // comes to {9, -23} in the airstrip's own frame.
  Picket(post.At({0, -22}, 180));
}

void Battery(const Post& post, const Template& left, const Template& right) {
  post.Gun(left, {-13, 0});
  post.Gun(right, {13, 0});
  post.Man(post.Own(kArtilleryOfficerFinnish, kArtilleryOfficerSoviet), {0, -6});
  post.Put(kStores, {0, -12}, 10);
}

void TankTrap(const Post& post) {
  post.Gun(post.Own(kPak40AT, kM1909_122mmHowitzerRUS), {0, 0});
  post.Man(post.Own(kATOfficerFinnish, kATOfficerSoviet), {6, -3});
}

// Riflemen go in front, the submachine gunners 5 m behind them between the two specialists, and
// the officer at the back. The prefabs come from the soldier manager, which must exist by then.
void Platoon(const Post& post) {
  const SoldierManager& army = *SoldierManager::Instance;
  post.Men(*army.RiflemanPrefab(post.Army), 4, {0, 12});
  post.Men(post.Own(kSMGFinnish, kSovietSoldier), 2, {0, 7});
  post.Man(*army.ATPrefab(post.Army), {-7, 7});
  post.Man(*army.SniperPrefab(post.Army), {7, 7});
  post.Man(*army.OfficerPrefab(post.Army), {3, 2});
}

}  // namespace motti::layouts
