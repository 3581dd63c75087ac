/*
 * Holds the constant tables of what can be built and hands them out as spans. A Buildable gives a
 * thing its names and picture; a MenuEntry adds a price and the template to spawn, which is either
 * a member of TemplateRegistry or a template named directly. Things that appear in several tables
 * are defined once as shared Buildables, so a changed name or icon shows up everywhere. Position
 * in a table is the thing's number, so reordering rows changes what a number means to the callers.
 * The tables are never altered while the program runs.
 */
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
  // The place and the turn count from root. The thing's origin goes kMetres along +z, away from
  // the player, and the half turn makes its front look back at him. With 6 the windmill stands at
  // {0, 0, 6} while the root itself stays at the point the menu chose.
  SpawnUnder(root, &kThing, {0, 0, kMetres}, {0, 180, 0});
}
// The wrapped template is a reference template argument, so only its address is bound at compile
// time and its own initialisation need not come first. The entry for the kitchen names this
// wrapper in Own and leaves Registered null; naming the plain kitchen there would place it right
// at the menu's point, without the gap or the turn.
const Template kNewKitchen("NewKitchen", StandBack<templates::kFieldKitchen, 3>);
// The gap is chosen for each thing: 2 metres for the well, 3 for the kitchen, 5 for the oil well
// and 6 for the windmill. A larger model put in its place may need a larger number, since the gap
// is not worked out from the model's size.
const Template kNewWell("NewWell", StandBack<templates::kWaterWell, 2>);
const Template kNewWindmill("NewWindmill", StandBack<templates::kWindmillRussian, 6>);
const Template kNewOilWell("NewOilWell", StandBack<templates::kOilWell, 5>);

// clang-format off
constexpr Buildable
    kKnifeRest{{"Knife rest", "Рогатка", "Caballo de frisa", "Spanischer Reiter", "Espanjalainen ratsu"}, &icons::kFence, &designs::kKnifeRest},
    kWireCoil{{"Wire coil", "Спираль", "Alambre en rollo", "Drahtrolle", "Piikkilankakela"}, &icons::kFence},
    kWireFence{{"Wire fence", "Проволока", "Alambrada", "Drahtzaun", "Piikkilanka-aita"}, &icons::kFence},
    kTeeth{{"Tank teeth", "Надолбы", "Dientes de dragón", "Höckersperre", "Panssariesteet"}, &icons::kStone, &designs::kDragonTeeth},
    kLogFort{{"Log fort", "Сруб", "Fortín", "Blockhaus", "Hirsilinnoite"}, &icons::kFort, &designs::kLogFort},
    kDugout{{"Dugout", "ДЗОТ", "Refugio", "Unterstand", "Korsu"}, &icons::kBunker, &designs::kDugout},
    kBunker{{"Bunker", "ДОТ", "Búnker", "Bunker", "Bunkkeri"}, &icons::kBunker, &designs::kBunker},
    kCampFire{{"Camp fire", "Костёр", "Hoguera", "Lagerfeuer", "Nuotio"}, &icons::kFlame},
    kKitchen{{"Field kitchen", "Кухня", "Cocina de campaña", "Feldküche", "Kenttäkeittiö"}, &icons::kFood, &designs::kFieldKitchen},
    kHouse{{"Log house", "Дом", "Casa de troncos", "Blockhaus", "Hirsitalo"}, &icons::kHouse, &designs::kLogHouse},
    kTruck{{"Truck", "Грузовик", "Camión", "Lastwagen", "Kuorma-auto"}, &icons::kTruck},
    kAerosled{{"Aerosled", "Аэросани", "Aerotrineo", "Propellerschlitten", "Propellikelkka"}, &icons::kSkis},
    kT26{{"T-26", "Т-26", "T-26", "T-26", "T-26"}, &icons::kTank},
    kT28{{"T-28", "Т-28", "T-28", "T-28", "T-28"}, &icons::kTank},
    kFlameTank{{"Flame tank", "Огнемётный танк", "Tanque lanzallamas", "Flammpanzer", "Liekinheitinvaunu"}, &icons::kFlame},
    kFieldGun{{"76 mm gun", "Пушка 76 мм", "Cañón de 76 mm", "76-mm-Kanone", "76 mm tykki"}, &icons::kCannon},
    kHowitzer{{"122 mm howitzer", "Гаубица 122 мм", "Obús de 122 mm", "122-mm-Haubitze", "122 mm haupitsi"}, &icons::kCannon},
    kHeavyHowitzer{{"203 mm howitzer", "Гаубица 203 мм", "Obús de 203 mm", "203-mm-Haubitze", "203 mm haupitsi"}, &icons::kCannon},
    kCoastalGun{{"Coastal gun", "Береговое орудие", "Cañón costero", "Küstengeschütz", "Rannikkotykki"}, &icons::kCannon},
    kFlak{{"AA gun", "Зенитка", "Antiaéreo", "Flak", "Ilmatorjunta"}, &icons::kBarrage},
    kMortar{{"Mortar", "Миномёт", "Mortero", "Mörser", "Kranaatinheitin"}, &icons::kMortar},
    kLahti{{"Lahti L-39", "Лахти L-39", "Lahti L-39", "Lahti L-39", "Lahti L-39"}, &icons::kSniperRifle},
    kRocketStand{{"Rocket stand", "Ракетный станок", "Lanzacohetes", "Raketengestell", "Rakettiteline"}, &icons::kRocket},
    kSearchlight{{"Searchlight", "Прожектор", "Reflector", "Scheinwerfer", "Valonheitin"}, &icons::kLamp},
    kMineCrate{{"Mine crate", "Ящик мин", "Caja de minas", "Minenkiste", "Miinalaatikko"}, &icons::kMine};

// Each entry names one source for its object: a registry member, or nullptr followed by a template
// in the last field. Keep to one of the two when adding rows. A price lists only the goods that
// are needed, and the rest keep the defaults of Price. The designators must follow the order in
// which Price declares its fields, so iron comes before wood and wood before stone, or the row
// does not compile. New rows belong at the end, as a row put in the middle raises the number of
// each row after it.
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
    {{{"Cottage", "Дача", "Casita", "Häuschen", "Mökki"}, &icons::kHouse, &designs::kPlankHouse}, &Made::PlankHouseSummer, {.Wood = 18}},
    {{{"Village house", "Изба", "Casa de aldea", "Dorfhaus", "Kylätalo"}, &icons::kHouse, &designs::kVillageHouse}, &Made::RussianVillageHouse, {.Wood = 18}},
    {{{"Thatched house", "Хата", "Casa de paja", "Strohdachhaus", "Olkikattotalo"}, &icons::kHouse, &designs::kThatchedHouse},
     &Made::RussianVillageHouseAlt, {.Wood = 15}},
    {{{"Barn", "Амбар", "Granero", "Scheune", "Lato"}, &icons::kHouse, &designs::kBarn}, &Made::BarnOpen, {.Wood = 12}},
    {{{"Hay shed", "Сенник", "Henil", "Heuschober", "Heinälato"}, &icons::kHouse, &designs::kHayShed}, &Made::BarnOpenLow, {.Wood = 8}},
    {{{"Well", "Колодец", "Pozo", "Brunnen", "Kaivo"}, &icons::kHouse, &designs::kWell}, nullptr, {.Wood = 3}, &kNewWell},
    {{{"Windmill", "Мельница", "Molino", "Windmühle", "Tuulimylly"}, &icons::kHouse, &designs::kWindmill},
     nullptr, {.Wood = 18, .Cotton = 4}, &kNewWindmill},
    {{{"Chapel", "Часовня", "Capilla", "Kapelle", "Kappeli"}, &icons::kHouse, &designs::kChapel}, &Made::ChapelSmall, {.Iron = 2, .Wood = 12}},
    {{{"Church", "Церковь", "Iglesia", "Kirche", "Kirkko"}, &icons::kHouse, &designs::kChurch}, &Made::ChurchWoodSmall, {.Iron = 5, .Wood = 20}},
    {{{"Timber store", "Лесной склад", "Almacén de madera", "Holzlager", "Puuvarasto"}, &icons::kWood, &designs::kWarehouse},
     &Made::WarehouseWalls, {.Iron = 5, .Wood = 20}},
    {{{"Forge", "Кузница", "Fragua", "Schmiede", "Paja"}, &icons::kIron, &designs::kWorkshop},
     &Made::WarehouseWallsWorkshop, {.Wood = 10, .Stone = 20}},
    {{{"Oil well", "Нефтяная вышка", "Pozo de petróleo", "Ölquelle", "Öljylähde"}, &icons::kFactory, &designs::kOilWell},
     nullptr, {.Iron = 10, .Wood = 20}, &kNewOilWell},
    {{{"Tank factory", "Танковый завод", "Fábrica de tanques", "Panzerwerk", "Panssaritehdas"}, &icons::kFactory, &designs::kSovietFactory},
     nullptr, {.Iron = 20, .Wood = 20, .Stone = 20}, &templates::kFactorySoviet},
};

// The side's factories make the third entry.
constexpr MenuEntry kFinnishUnits[]{
    {kT26, &Made::T26FIN, {.Iron = 20, .Oil = 5}},
    {kT28, &Made::T28FIN, {.Iron = 40, .Oil = 5}},
    {{{"Panzer III"}, &icons::kTank}, &Made::PanzerIII, {.Iron = 25, .Oil = 5}},
    {{{"Panzer IV"}, &icons::kTank}, &Made::PanzerIVT1, {.Iron = 30, .Oil = 5}},
    {{{"StuG III"}, &icons::kTank}, &Made::StuG3F, {.Iron = 25, .Oil = 5}},
    {{{"Tiger", "Тигр", "Tiger", "Tiger", "Tiikeri"}, &icons::kTank}, &Made::Tiger, {.Iron = 40, .Oil = 5}},
    {{{"Flakpanzer"}, &icons::kTank}, &Made::FlakPanzerIV, {.Iron = 30, .Oil = 5}},
    {kFlameTank, &Made::OT130FlameTankFIN, {.Iron = 20, .Oil = 10}},
    {{{"Half-track", "Бронетранспортёр", "Semioruga", "Halbkettenwagen", "Puolitelavaunu"}, &icons::kTruck}, &Made::SdKfz251C, {.Iron = 15, .Oil = 5}},
    {kTruck, &Made::TruckFIN, {.Iron = 8, .Wood = 12, .Oil = 2}},
    {kAerosled, &Made::AerosaniNKL6FIN, {.Iron = 10, .Wood = 10, .Oil = 2}},
    {{{"Fokker D.XXI"}, &icons::kAirplane}, &Made::FokkerXXIParked, {.Iron = 20, .Oil = 5, .Cotton = 5}},
    {kFieldGun, &Made::M1902_76mmHowitzerFIN, {.Iron = 15, .Wood = 5}},
    {{{"105 mm howitzer", "Гаубица 105 мм", "Obús de 105 mm", "105-mm-Haubitze", "105 mm haupitsi"}, &icons::kCannon}, &Made::LeFH18, {.Iron = 20}},
    {{{"Pak 40"}, &icons::kCannon}, &Made::Pak40AT, {.Iron = 20}},
    {{{"Nebelwerfer"}, &icons::kRocket}, &Made::Nebelwerfer41, {.Iron = 20}},
    {kFlak, &Made::Bofors40mmAA, {.Iron = 20}},
    {kMortar, &Made::Mortar, {.Iron = 10}},
    {{{"PzB 39"}, &icons::kSniperRifle}, &Made::PzB39, {.Iron = 10}},
    {{{"Rocket crate", "Ящик ракет", "Caja de cohetes", "Raketenkiste", "Rakettilaatikko"}, &icons::kCrate}, &Made::PanzerschreckSupply, {.Iron = 10, .Wood = 2}},
    {kRocketStand, nullptr, {.Iron = 10, .Wood = 2}, &templates::kRocketStandFIN},
    {{{"Maxim on skis", "Пулемёт на лыжах", "Maxim en esquís", "Maxim auf Skiern", "Maxim suksilla"}, &icons::kMachineGun}, nullptr, {.Iron = 8, .Wood = 2},
     &templates::kSkiMaximMG},
    {kSearchlight, nullptr, {.Iron = 8, .Oil = 2}, &templates::kSearchlight},
    {kMineCrate, nullptr, {.Iron = 10, .Wood = 2}, &templates::kMineCrate},
};

// The side's factories make the fourth entry.
constexpr MenuEntry kSovietUnits[]{
    {kT26, &Made::T26RUS, {.Iron = 20, .Oil = 5}},
    {kT28, &Made::T28RUS, {.Iron = 40, .Oil = 5}},
    {{{"SU-76", "СУ-76", "SU-76", "SU-76", "SU-76"}, &icons::kTank}, &Made::SU76, {.Iron = 20, .Oil = 5}},
    {{{"T-34", "Т-34", "T-34", "T-34", "T-34"}, &icons::kTank}, &Made::T34, {.Iron = 30, .Oil = 5}},
    {{{"KV-1", "КВ-1", "KV-1", "KW-1", "KV-1"}, &icons::kTank}, &Made::KV1, {.Iron = 35, .Oil = 5}},
    {{{"KV-2", "КВ-2", "KV-2", "KW-2", "KV-2"}, &icons::kTank}, &Made::KV2, {.Iron = 40, .Oil = 5}},
    {kFlameTank, &Made::OT130FlameTank, {.Iron = 20, .Oil = 10}},
    {{{"Armoured car", "Бронемашина", "Blindado", "Panzerwagen", "Panssariauto"}, &icons::kTruck}, &Made::BM10, {.Iron = 12, .Oil = 5}},
    {{{"Katyusha", "Катюша", "Katiusha", "Katjuscha", "Katjuša"}, &icons::kRocket}, &Made::BM13RocketArtillery, {.Iron = 25, .Wood = 5, .Oil = 5}},
    {kTruck, &Made::TruckRUS, {.Iron = 8, .Wood = 12, .Oil = 2}},
    {kAerosled, &Made::AerosaniNKL6RUS, {.Iron = 10, .Wood = 10, .Oil = 2}},
    {{{"I-16", "И-16", "I-16", "I-16", "I-16"}, &icons::kAirplane}, &Made::I16Parked, {.Iron = 20, .Oil = 5, .Cotton = 5}},
    {kHowitzer, &Made::M1909_122mmHowitzerRUS, {.Iron = 15, .Wood = 5}},
    {kHeavyHowitzer, &Made::HeavyHowitzer203mm, {.Iron = 20}},
    {kFlak, &Made::M1931_76mmAA, {.Iron = 20}},
    {{{"PTRD-41", "ПТРД-41", "PTRD-41", "PTRD-41", "PTRD-41"}, &icons::kSniperRifle}, &Made::PTRD41, {.Iron = 10}},
    {kRocketStand, nullptr, {.Iron = 10, .Wood = 2}, &templates::kRocketStandRUS},
    {kSearchlight, nullptr, {.Iron = 8, .Oil = 2}, &templates::kSearchlight},
    {kMineCrate, nullptr, {.Iron = 10, .Wood = 2}, &templates::kMineCrate},
};

// Three of them keep their own side whoever builds them, so their names give it.
constexpr Buildable kTableButtons[kBuildTableSize]{
    // The four blocks hold eight buttons each, 32 in all, and a button's index runs on through
    // them: the truck is seventh in the third block, so its index is 2 * 8 + 6 = 22. The array has
    // the fixed size kBuildTableSize. A row too many fails to compile, but a missing one compiles
    // and leaves a last button with a null Icon, while the buttons after the gap move up by one.
    // These are plain Buildables, so they carry neither a price nor a template.
    kKnifeRest, kWireCoil, kWireFence, kTeeth, {{"Hole", "Яма", "Hoyo", "Loch", "Kuoppa"}, &icons::kSpade}, kLogFort, kDugout, kBunker,

    kFieldGun, kHowitzer, kHeavyHowitzer, kLahti, kFlak, kCoastalGun, kMortar,
    {{"Maxim gun", "Пулемёт", "Maxim", "Maxim-MG", "Maxim"}, &icons::kMachineGun},

    kT26, kFlameTank, {{"Soviet armoured car", "Советский броневик", "Blindado soviético", "Sowjet-Panzerwagen", "Neuvostopanssariauto"}, &icons::kTruck}, kAerosled,
    {{"Finnish fighter", "Финский истребитель", "Caza finlandés", "Finnischer Jäger", "Suomen hävittäjä"}, &icons::kAirplane},
    {{"Soviet fighter", "Советский истребитель", "Caza soviético", "Sowjetischer Jäger", "Neuvostohävittäjä"}, &icons::kAirplane}, kTruck, kT28,

    {{"Camp", "Лагерь", "Campamento", "Lager", "Leiri"}, &icons::kTent},
    {{"Officers' tent", "Штабная палатка", "Tienda de oficiales", "Offizierszelt", "Upseeriteltta"}, &icons::kTent, &designs::kFinnishOfficersTent}, kHouse,
    {{"Field hospital", "Госпиталь", "Hospital de campaña", "Feldlazarett", "Kenttäsairaala"}, &icons::kHealth}, {{"Base", "База", "Base", "Basis", "Tukikohta"}, &icons::kFlag}, kCampFire, kKitchen,
    {{"Balloon", "Аэростат", "Globo", "Ballon", "Pallo"}, &icons::kParachute},
};
// clang-format on

}  // namespace

// The span points into a static table, so it stays valid for the whole run and nothing is copied.
// Its length comes from the array, so a new row needs no change here. No side is asked for: both
// players get the same list, and its tank factory is templates::kFactorySoviet for either.
std::span<const MenuEntry> DefenceMenu() { return kDefences; }

// A number has meaning only together with the side it was taken from. The third entry is the
// Panzer III for the Finns but the SU-76 for the Soviets. The lengths differ too, 24 entries
// against 19, so index 20 is the Finnish rocket stand and lies past the end of the Soviet list.
// Check an index against the span of the same side before using it.
std::span<const MenuEntry> UnitMenu(Side side) {
  // The factories rely on positions in these tables: the Finnish third entry is now the Panzer III
  // and the Soviet fourth is the T-34. A row inserted ahead of them changes what the factories
  // make.
  if (side == Side::kFinnish) return kFinnishUnits;
  // Every value other than kFinnish ends up here, with no error and no empty list, so a further
  // Side would silently get the Soviet units.
  return kSovietUnits;
}

// The length is kBuildTableSize whatever the rows hold, and the same buttons serve both sides.
// That is why things which keep their own side have it in their names.
std::span<const Buildable> BuildTableButtons() { return kTableButtons; }

}  // namespace motti
