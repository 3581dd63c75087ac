#include "content/economy/build_menus.h"

#include "content/artillery/guns.h"
#include "content/buildings/buildings.h"
#include "content/buildings/designs.h"
#include "content/player/places.h"

namespace motti {

namespace {

using Made = TemplateRegistry;

// A menu places things a step ahead of the player. These are solid at their origin, so they stand back and face him.
template <const Template& kThing, int kMetres>
void StandBack(Object& root) {
  SpawnUnder(root, &kThing, {0, 0, kMetres}, {0, 180, 0});
}
const Template kNewKitchen("NewKitchen", StandBack<templates::kFieldKitchen, 3>);
const Template kNewWell("NewWell", StandBack<templates::kWaterWell, 2>);
const Template kNewWindmill("NewWindmill", StandBack<templates::kWindmillRussian, 6>);
const Template kNewOilWell("NewOilWell", StandBack<templates::kOilWell, 5>);

// clang-format off
constexpr Buildable
    kKnifeRest{{"Knife rest", "Рогатка"}, &icons::kFence, &designs::kKnifeRest},
    kWireCoil{{"Wire coil", "Спираль"}, &icons::kFence},
    kWireFence{{"Wire fence", "Проволока"}, &icons::kFence},
    kTeeth{{"Tank teeth", "Надолбы"}, &icons::kStone, &designs::kDragonTeeth},
    kLogFort{{"Log fort", "Сруб"}, &icons::kFort, &designs::kLogFort},
    kDugout{{"Dugout", "ДЗОТ"}, &icons::kBunker, &designs::kDugout},
    kBunker{{"Bunker", "ДОТ"}, &icons::kBunker, &designs::kBunker},
    kCampFire{{"Camp fire", "Костёр"}, &icons::kFlame},
    kKitchen{{"Field kitchen", "Кухня"}, &icons::kFood, &designs::kFieldKitchen},
    kHouse{{"Log house", "Дом"}, &icons::kHouse, &designs::kLogHouse},
    kTruck{{"Truck", "Грузовик"}, &icons::kTruck},
    kAerosled{{"Aerosled", "Аэросани"}, &icons::kSkis},
    kT26{{"T-26", "Т-26"}, &icons::kTank},
    kT28{{"T-28", "Т-28"}, &icons::kTank},
    kFlameTank{{"Flame tank", "Огнемётный танк"}, &icons::kFlame},
    kFieldGun{{"76 mm gun", "Пушка 76 мм"}, &icons::kCannon},
    kHowitzer{{"122 mm howitzer", "Гаубица 122 мм"}, &icons::kCannon},
    kHeavyHowitzer{{"203 mm howitzer", "Гаубица 203 мм"}, &icons::kCannon},
    kCoastalGun{{"Coastal gun", "Береговое орудие"}, &icons::kCannon},
    kFlak{{"AA gun", "Зенитка"}, &icons::kBarrage},
    kMortar{{"Mortar", "Миномёт"}, &icons::kMortar},
    kLahti{{"Lahti L-39", "Лахти L-39"}, &icons::kSniperRifle},
    kRocketStand{{"Rocket stand", "Ракетный станок"}, &icons::kRocket},
    kSearchlight{{"Searchlight", "Прожектор"}, &icons::kLamp},
    kMineCrate{{"Mine crate", "Ящик мин"}, &icons::kMine};

constexpr MenuEntry kDefences[]{
    {kKnifeRest, &Made::BarbedWire, {.Wood = 5}},
    {kWireCoil, &Made::BarbedWire4m, {.Iron = 2}},
    {kWireFence, &Made::BarbedWireTripod, {.Wood = 2}},
    {kTeeth, &Made::DragonTeeth, {.Stone = 4}},
    {kLogFort, &Made::LogFort, {.Wood = 20}},
    {kDugout, &Made::MG_Dugout, {.Wood = 20}},
    {kBunker, &Made::Bunker, {.Stone = 20}},
    {kCampFire, &Made::CampFire, {.Wood = 2}},
    {kKitchen, nullptr, {.Iron = 5, .Wood = 5}, &kNewKitchen},
    {kHouse, &Made::House, {.Wood = 15}},
    {{{"Cottage", "Дача"}, &icons::kHouse, &designs::kPlankHouse}, &Made::PlankHouseSummer, {.Wood = 18}},
    {{{"Village house", "Изба"}, &icons::kHouse, &designs::kVillageHouse}, &Made::RussianVillageHouse, {.Wood = 18}},
    {{{"Thatched house", "Хата"}, &icons::kHouse, &designs::kThatchedHouse},
     &Made::RussianVillageHouseAlt, {.Wood = 15}},
    {{{"Barn", "Амбар"}, &icons::kHouse, &designs::kBarn}, &Made::BarnOpen, {.Wood = 12}},
    {{{"Hay shed", "Сенник"}, &icons::kHouse, &designs::kHayShed}, &Made::BarnOpenLow, {.Wood = 8}},
    {{{"Well", "Колодец"}, &icons::kHouse, &designs::kWell}, nullptr, {.Wood = 3}, &kNewWell},
    {{{"Windmill", "Мельница"}, &icons::kHouse, &designs::kWindmill},
     nullptr, {.Wood = 18, .Cotton = 4}, &kNewWindmill},
    {{{"Chapel", "Часовня"}, &icons::kHouse, &designs::kChapel}, &Made::ChapelSmall, {.Iron = 2, .Wood = 12}},
    {{{"Church", "Церковь"}, &icons::kHouse, &designs::kChurch}, &Made::ChurchWoodSmall, {.Iron = 5, .Wood = 20}},
    {{{"Timber store", "Лесной склад"}, &icons::kWood, &designs::kWarehouse},
     &Made::WarehouseWalls, {.Iron = 5, .Wood = 20}},
    {{{"Forge", "Кузница"}, &icons::kIron, &designs::kWorkshop},
     &Made::WarehouseWallsWorkshop, {.Wood = 10, .Stone = 20}},
    {{{"Oil well", "Нефтяная вышка"}, &icons::kFactory, &designs::kOilWell},
     nullptr, {.Iron = 10, .Wood = 20}, &kNewOilWell},
    {{{"Tank factory", "Танковый завод"}, &icons::kFactory, &designs::kSovietFactory},
     nullptr, {.Iron = 20, .Wood = 20, .Stone = 20}, &templates::kFactorySoviet},
};

// The side's factories make the third entry.
constexpr MenuEntry kFinnishUnits[]{
    {kT26, &Made::T26FIN, {.Iron = 20, .Oil = 5}},
    {kT28, &Made::T28FIN, {.Iron = 40, .Oil = 5}},
    {{{"Panzer III"}, &icons::kTank}, &Made::PanzerIII, {.Iron = 25, .Oil = 5}},
    {{{"Panzer IV"}, &icons::kTank}, &Made::PanzerIVT1, {.Iron = 30, .Oil = 5}},
    {{{"StuG III"}, &icons::kTank}, &Made::StuG3F, {.Iron = 25, .Oil = 5}},
    {{{"Tiger", "Тигр"}, &icons::kTank}, &Made::Tiger, {.Iron = 40, .Oil = 5}},
    {{{"Flakpanzer"}, &icons::kTank}, &Made::FlakPanzerIV, {.Iron = 30, .Oil = 5}},
    {kFlameTank, &Made::OT130FlameTankFIN, {.Iron = 20, .Oil = 10}},
    {{{"Half-track", "Бронетранспортёр"}, &icons::kTruck}, &Made::SdKfz251C, {.Iron = 15, .Oil = 5}},
    {kTruck, &Made::TruckFIN, {.Iron = 8, .Wood = 12, .Oil = 2}},
    {kAerosled, &Made::AerosaniNKL6FIN, {.Iron = 10, .Wood = 10, .Oil = 2}},
    {{{"Fokker D.XXI"}, &icons::kAirplane}, &Made::FokkerXXIParked, {.Iron = 20, .Oil = 5, .Cotton = 5}},
    {kFieldGun, &Made::M1902_76mmHowitzerFIN, {.Iron = 15, .Wood = 5}},
    {{{"105 mm howitzer", "Гаубица 105 мм"}, &icons::kCannon}, &Made::LeFH18, {.Iron = 20}},
    {{{"Pak 40"}, &icons::kCannon}, &Made::Pak40AT, {.Iron = 20}},
    {{{"Nebelwerfer"}, &icons::kRocket}, &Made::Nebelwerfer41, {.Iron = 20}},
    {kFlak, &Made::Bofors40mmAA, {.Iron = 20}},
    {kMortar, &Made::Mortar, {.Iron = 10}},
    {{{"PzB 39"}, &icons::kSniperRifle}, &Made::PzB39, {.Iron = 10}},
    {{{"Rocket crate", "Ящик ракет"}, &icons::kCrate}, &Made::PanzerschreckSupply, {.Iron = 10, .Wood = 2}},
    {kRocketStand, nullptr, {.Iron = 10, .Wood = 2}, &templates::kRocketStandFIN},
    {{{"Maxim on skis", "Пулемёт на лыжах"}, &icons::kMachineGun}, nullptr, {.Iron = 8, .Wood = 2},
     &templates::kSkiMaximMG},
    {kSearchlight, nullptr, {.Iron = 8, .Oil = 2}, &templates::kSearchlight},
    {kMineCrate, nullptr, {.Iron = 10, .Wood = 2}, &templates::kMineCrate},
};

// The side's factories make the fourth entry.
constexpr MenuEntry kSovietUnits[]{
    {kT26, &Made::T26RUS, {.Iron = 20, .Oil = 5}},
    {kT28, &Made::T28RUS, {.Iron = 40, .Oil = 5}},
    {{{"SU-76", "СУ-76"}, &icons::kTank}, &Made::SU76, {.Iron = 20, .Oil = 5}},
    {{{"T-34", "Т-34"}, &icons::kTank}, &Made::T34, {.Iron = 30, .Oil = 5}},
    {{{"KV-1", "КВ-1"}, &icons::kTank}, &Made::KV1, {.Iron = 35, .Oil = 5}},
    {{{"KV-2", "КВ-2"}, &icons::kTank}, &Made::KV2, {.Iron = 40, .Oil = 5}},
    {kFlameTank, &Made::OT130FlameTank, {.Iron = 20, .Oil = 10}},
    {{{"Armoured car", "Бронемашина"}, &icons::kTruck}, &Made::BM10, {.Iron = 12, .Oil = 5}},
    {{{"Katyusha", "Катюша"}, &icons::kRocket}, &Made::BM13RocketArtillery, {.Iron = 25, .Wood = 5, .Oil = 5}},
    {kTruck, &Made::TruckRUS, {.Iron = 8, .Wood = 12, .Oil = 2}},
    {kAerosled, &Made::AerosaniNKL6RUS, {.Iron = 10, .Wood = 10, .Oil = 2}},
    {{{"I-16", "И-16"}, &icons::kAirplane}, &Made::I16Parked, {.Iron = 20, .Oil = 5, .Cotton = 5}},
    {kHowitzer, &Made::M1909_122mmHowitzerRUS, {.Iron = 15, .Wood = 5}},
    {kHeavyHowitzer, &Made::HeavyHowitzer203mm, {.Iron = 20}},
    {kFlak, &Made::M1931_76mmAA, {.Iron = 20}},
    {{{"PTRD-41", "ПТРД-41"}, &icons::kSniperRifle}, &Made::PTRD41, {.Iron = 10}},
    {kRocketStand, nullptr, {.Iron = 10, .Wood = 2}, &templates::kRocketStandRUS},
    {kSearchlight, nullptr, {.Iron = 8, .Oil = 2}, &templates::kSearchlight},
    {kMineCrate, nullptr, {.Iron = 10, .Wood = 2}, &templates::kMineCrate},
};

// Three of them keep their own side whoever builds them, so their names give it.
constexpr Buildable kTableButtons[kBuildTableSize]{
    kKnifeRest, kWireCoil, kWireFence, kTeeth, {{"Hole", "Яма"}, &icons::kSpade}, kLogFort, kDugout, kBunker,

    kFieldGun, kHowitzer, kHeavyHowitzer, kLahti, kFlak, kCoastalGun, kMortar,
    {{"Maxim gun", "Пулемёт"}, &icons::kMachineGun},

    kT26, kFlameTank, {{"Soviet armoured car", "Советский броневик"}, &icons::kTruck}, kAerosled,
    {{"Finnish fighter", "Финский истребитель"}, &icons::kAirplane},
    {{"Soviet fighter", "Советский истребитель"}, &icons::kAirplane}, kTruck, kT28,

    {{"Camp", "Лагерь"}, &icons::kTent},
    {{"Officers' tent", "Штабная палатка"}, &icons::kTent, &designs::kFinnishOfficersTent}, kHouse,
    {{"Field hospital", "Госпиталь"}, &icons::kHealth}, {{"Base", "База"}, &icons::kFlag}, kCampFire, kKitchen,
    {{"Balloon", "Аэростат"}, &icons::kParachute},
};
// clang-format on

}  // namespace

std::span<const MenuEntry> DefenceMenu() { return kDefences; }

std::span<const MenuEntry> UnitMenu(Side side) {
  if (side == Side::kFinnish) return kFinnishUnits;
  return kSovietUnits;
}

std::span<const Buildable> BuildTableButtons() { return kTableButtons; }

}  // namespace motti
